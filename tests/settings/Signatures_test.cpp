/*
 * Tests for the signature texts kept for each menu kind in the Podpisi table: fourteen numbered
 * fields stored in columns pol_1 to pol_14. The fixture adds two kinds so that every test has two
 * ids to work with. The tests write single fields, read all fourteen at once, rename a kind,
 * delete its row and copy between kinds, and check the base invariants wherever rows change.
 */
#include "menu/Kinds.h"
#include "menu/MenuStructure.h"
#include "settings/Signatures.h"
#include "store/Error.h"
#include "store/Invariants.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

class Signatures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // addKind returns an empty string on success; the ids are then taken by position, in the
        // order signatureKinds is expected to list them.
        EXPECT_EQ(menu::addKind(base(), "Завтрак"), "");
        EXPECT_EQ(menu::addKind(base(), "Обед"), "");
        m_a = menu::listKinds(base())[0].id;
        m_b = menu::listKinds(base())[1].id;
    }
    store::Base& base() { return m_temp.base(); }

    TempBase m_temp;
    qint64 m_a = 0;
    qint64 m_b = 0;
};

TEST(SignatureFields, NamesAndLabels)
{
    // Field numbers start at 1, so 1 maps to pol_1 and 14 to pol_14, and 0 and 15 throw; labels
    // start at 0, so field 9 has label index 8.
    EXPECT_EQ(signatureColumn(1), "pol_1");
    EXPECT_EQ(signatureColumn(14), "pol_14");
    EXPECT_THROW(signatureColumn(0), EngineError);
    EXPECT_THROW(signatureColumn(15), EngineError);
    ASSERT_EQ(signatureLabels().size(), signatureFieldCount);
    EXPECT_EQ(signatureLabels()[0], "Структурное подразделение (получатель)");
    EXPECT_EQ(signatureLabels()[8], "Отпустил (ФИО)");
    EXPECT_EQ(signatureLabels()[13], "Название в меню");
}

TEST_F(Signatures, ANewKindHasFourteenEmptyFields)
{
    EXPECT_EQ(signatureKinds(base()), QList<menu::Kind>({{m_a, "Завтрак"}, {m_b, "Обед"}}));
    // A kind with nothing written reads as fourteen empty texts, and so does id 99, which is not a
    // kind at all, rather than raising an error.
    EXPECT_EQ(readSignatures(base(), m_b), SignatureTexts());
    EXPECT_EQ(readSignatures(base(), 99), SignatureTexts());
}

TEST_F(Signatures, WritingChangesOneFieldOfOneKind)
{
    // The quotes and statement-ending text are stored as data; reading them back unchanged shows
    // they did not alter the statement.
    const QString tricky = QStringLiteral("Д'Артаньян \"; DROP TABLE Podpisi; --");
    writeSignature(base(), m_b, 9, tricky);
    writeSignature(base(), m_b, 14, "Обед для 1-4 классов");
    SignatureTexts expected;
    expected[8] = tricky;
    expected[13] = "Обед для 1-4 классов";
    EXPECT_EQ(readSignatures(base(), m_b), expected);
    EXPECT_EQ(readSignatures(base(), m_a), SignatureTexts());
    writeSignature(base(), m_b, 9, "");
    EXPECT_EQ(readSignatures(base(), m_b)[8], "");
    EXPECT_THROW(writeSignature(base(), m_b, 15, "x"), EngineError);
    // Unlike reading, writing to field 15 or to a kind id that does not exist throws.
    EXPECT_THROW(writeSignature(base(), 99, 1, "x"), EngineError);
    EXPECT_EQ(store::checkInvariants(base()), QStringList());
}

TEST_F(Signatures, RenamingKeepsTheTextsAndAMissingRowIsMadeAgain)
{
    writeSignature(base(), m_a, 5, "Иванова И. И.");
    EXPECT_EQ(menu::RenameRazd(base(), m_a, "Завтрак 2", menu::NameMode::Rename), "");
    EXPECT_EQ(readSignatures(base(), m_a)[4], "Иванова И. И.");

    // Deletes the kind's Podpisi row directly; the next write makes the row again, with its other
    // fields empty.
    base().exec("DELETE FROM \"Podpisi\" WHERE \"id\" = " + QString::number(m_b));
    writeSignature(base(), m_b, 2, "Кухня");
    EXPECT_EQ(readSignatures(base(), m_b)[1], "Кухня");
    EXPECT_EQ(readSignatures(base(), m_b)[0], "");
    EXPECT_EQ(store::checkInvariants(base()), QStringList());
}

TEST_F(Signatures, CopyingGivesTheTextsOfOneKindToAnother)
{
    writeSignature(base(), m_a, 1, "Столовая");
    writeSignature(base(), m_a, 13, "Сидорова С. С.");
    writeSignature(base(), m_b, 3, "Питание");
    // Copying makes every field of m_b equal to m_a's, so the field 3 text written to m_b
    // beforehand is replaced by m_a's empty field 3.
    copySignatures(base(), m_a, m_b);
    EXPECT_EQ(readSignatures(base(), m_b), readSignatures(base(), m_a));
}

} // namespace
