/*
 * Tests adding, renaming, copying and deleting menu kinds in a temporary base. A kind spans
 * several places: a Razdel row, section, dish and weight tables named after it, per-kind columns
 * in Nakladnaya keyed by its id, and a Podpisi row with the same id. Each operation either returns
 * an empty string or a refusal message, and leaves the base untouched on refusal. Any failure of
 * the base throws EngineError and rolls the base back as a whole. After each change the invariant
 * check must find nothing, and the base must be marked for recalculation.
 */
#include "menu/Kinds.h"
#include "menu/MenuSeed.h"
#include "menu/MenuStructure.h"
#include "menu/Sections.h"
#include "settings/Signatures.h"
#include "store/Error.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <functional>
#include <gtest/gtest.h>

using namespace menu;
using store::SchitDan;

namespace {

// The refusal message for any name that is already in use, shared by several cases.
const QString taken = QStringLiteral("Такое название уже есть");

class Kinds : public ::testing::Test
{
protected:
    store::Base& base() { return m_temp.base(); }

    // On success addKind returns an empty text. The new kind's id is read from the end of
    // listKinds, so this helper relies on new kinds being listed last.
    qint64 add(const QString& name)
    {
        EXPECT_EQ(addKind(base(), name), "");
        expectSound();
        return listKinds(base()).constLast().id;
    }

    // The section's id is found by looking up the kind's name from its id and taking the last
    // section listed.
    qint64 section(qint64 kindId, const QString& name)
    {
        EXPECT_EQ(addSection(base(), kindId, name), "");
        expectSound();
        return listSections(base(), findKind(base(), kindId)->name)->constLast().id;
    }

    // A single cell read by row id. The id is passed as text because SchitDan takes it that way.
    QString cell(const QString& table, const QString& column, qint64 id)
    {
        return SchitDan(base(), column, table, QString::number(id), 0);
    }

    // SQL IS NULL gives 1 or 0. A missing row makes next() false, so a row that is not there
    // counts as not null.
    bool isNull(const QString& table, const QString& column, qint64 id)
    {
        store::Statement query = base().prepare(QStringLiteral("SELECT %1 IS NULL FROM %2 WHERE \"id\" = ?")
                                                    .arg(store::quoteIdent(column), store::quoteIdent(table)));
        query.bind(1, id);
        return query.next() && query.integer(0) == 1;
    }

    // A requisition value lives in Nakladnaya under a column named prefix + kind id, in the
    // product's row.
    void setRequisition(const QString& prefix, qint64 kind, qint64 product, const QString& value)
    {
        store::ZapisDan(base(), "Nakladnaya", prefix + QString::number(kind), value, QString::number(product));
    }

    // An empty list means every invariant of the base holds.
    void expectSound() { EXPECT_EQ(store::checkInvariants(base()), QStringList()); }

    // A lunch kind with two sections, a chosen dish with weights, requisition values
    // and signatures: everything a copy has to carry.
    struct Lunch
    {
        qint64 kind, hot, soups, flour, borscht;
    };
    // Flour is created before any section, so the weight tables copied for the sections contain
    // its row.
    Lunch seedLunch()
    {
        Lunch l;
        l.flour = menuseed::product(base(), "Мука");
        menuseed::product(base(), "Сахар");
        l.kind = add("Обед");
        l.hot = section(l.kind, "Горячее");
        l.soups = section(l.kind, "Супы");
        l.borscht = menuseed::dish(base(), "Обед", "Супы", "Борщ", l.flour, "0,02", "0,4");
        store::ZapisDan(base(), store::weightTable("Обед", "Супы"), "Кол-во продуктов", "0,4", QString::number(l.flour));
        // Each value goes to the prefix at the same index. The tests later expect Цена_num_ to
        // hold 30 and НомерКарт_num_ to hold 17, so this order must match kindColumnPrefixes().
        const QStringList values{"4", "3,5", "30", "105", "17", "10"};
        for (int i = 0; i < 6; ++i)
            setRequisition(store::kindColumnPrefixes()[i], l.kind, l.flour, values[i]);
        // writeSignature counts from 1 and readSignatures from 0, so signature 5 is read back at
        // index 4 and signature 14 at index 13.
        settings::writeSignature(base(), l.kind, 5, "Иванова И. И.");
        settings::writeSignature(base(), l.kind, 14, "Обед школьный");
        expectSound();
        return l;
    }

    TempBase m_temp;
};

TEST_F(Kinds, AddingMakesTheKindWithItsColumnsAndSignatureRow)
{
    const qint64 flour = menuseed::product(base(), "Мука");
    const qint64 sugar = menuseed::product(base(), "Сахар");
    // Podpisi's own counter runs ahead: the signature row must still take the kind's id.
    base().exec("INSERT INTO \"Podpisi\" (\"id\") VALUES (7)");
    base().exec("DELETE FROM \"Podpisi\"");

    // The name contains a hyphen and digits, which names may hold.
    const qint64 id = add("Завтрак 1-4");
    EXPECT_EQ(listKinds(base()), QList<Kind>({{id, "Завтрак 1-4"}}));
    EXPECT_EQ(listSections(base(), "Завтрак 1-4"), QList<Section>());
    for (qint64 product : {flour, sugar}) {
        for (const QString& prefix : store::kindColumnPrefixes()) {
            const QString column = prefix + QString::number(id);
            // Only the card-number column starts as NULL; every other per-kind column starts at
            // "0".
            if (prefix == "НомерКарт_num_")
                EXPECT_TRUE(isNull("Nakladnaya", column, product));
            else
                EXPECT_EQ(cell("Nakladnaya", column, product), "0") << column.toStdString();
        }
    }
    EXPECT_EQ(store::SpisRecord(base(), "id", "Podpisi"), QStringList({QString::number(id)}));
    // The first signature field starts as an empty text, not NULL, while the second is left NULL.
    EXPECT_EQ(cell("Podpisi", "pol_1", id), "");
    EXPECT_FALSE(isNull("Podpisi", "pol_1", id));
    EXPECT_TRUE(isNull("Podpisi", "pol_2", id));
}

TEST_F(Kinds, AddingRefusesBadAndTakenNamesAndWritesNothing)
{
    add("Обед");
    add("Lunch");
    const QStringList before = menuseed::dump(base());
    struct Case
    {
        QString name, message;
    } cases[] = {
        {QString(31, QChar(0x0416)), "Длина имени раздела не может бльше 30 символов"},
        {"Обед_2", "Имя раздела может содержать только буквы, цифры, знак пробела и тере"},
        {"", "Название не может быть пустым"},
        {"Обед", taken},
        {"обед", taken},  // Cyrillic case variants are refused as well
        {"LUNCH", taken}, // ASCII case variants would land on the same tables
        {"obr", taken},   // PodRazdel_obr is the template
        {"OBR", taken},
        {"   ", "Название не может быть пустым"}, // spaces around a name do not count
        {"Обед ", taken},
        {" обед", taken},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addKind(base(), c.name), c.message) << c.name.toStdString();
    // The dump holds every table, its rows and its id sequence, so an equal dump shows that none
    // of the refusals wrote anything.
    EXPECT_EQ(menuseed::dump(base()), before);
    // Spaces around the name are trimmed before it is stored.
    EXPECT_EQ(addKind(base(), " Ужин "), "");
    EXPECT_EQ(kindNames(base()).last(), "Ужин");
    deleteKind(base(), listKinds(base()).last().id);

    // A table left under the name refuses it too, whatever made it.
    base().exec("CREATE TABLE [PodRazdel_Ужин] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT)");
    EXPECT_EQ(addKind(base(), "Ужин"), taken);
    // The two kinds are Обед and Lunch; the refused Ужин was not added.
    EXPECT_EQ(listKinds(base()).size(), 2);
}

TEST_F(Kinds, RenamingCarriesEveryTableAndKeepsTheId)
{
    const Lunch l = seedLunch();
    const store::TMasRecord2 dishes = store::SpisBlud(base(), store::dishTable("Обед", "Супы"));
    const QStringList weights = store::columnNames(base(), store::weightTable("Обед", "Супы"));
    // The requisition lines are kept so they can be compared after the rename. Per-kind columns
    // are keyed by id, so a rename should leave them as they were.
    const QStringList requisition = menuseed::dump(base()).filter("Мука");

    // The kind keeps its id, and the sections keep their ids too.
    EXPECT_EQ(RenameRazd(base(), l.kind, "Обед 2", NameMode::Rename), "");
    expectSound();
    EXPECT_EQ(listKinds(base()), QList<Kind>({{l.kind, "Обед 2"}}));
    EXPECT_EQ(listSections(base(), "Обед 2"), QList<Section>({{l.hot, "Горячее"}, {l.soups, "Супы"}}));
    for (const QString& old : {store::sectionTable("Обед"), store::dishTable("Обед", "Горячее"),
                               store::weightTable("Обед", "Горячее"), store::dishTable("Обед", "Супы"),
                               store::weightTable("Обед", "Супы")})
        EXPECT_FALSE(store::tableExists(base(), old)) << old.toStdString();
    EXPECT_EQ(store::SpisBlud(base(), store::dishTable("Обед 2", "Супы")), dishes);
    EXPECT_EQ(store::columnNames(base(), store::weightTable("Обед 2", "Супы")), weights);
    // A weight written for one dish must still be found under the table's new name.
    EXPECT_EQ(cell(store::weightTable("Обед 2", "Супы"), store::allPortionsColumn(QString::number(l.borscht)), l.flour),
              "0,4");
    EXPECT_EQ(menuseed::dump(base()).filter("Мука"), requisition);
    // Signatures are keyed by the kind's id, so they survive the rename.
    EXPECT_EQ(settings::readSignatures(base(), l.kind)[4], "Иванова И. И.");
}

TEST_F(Kinds, RenamingAndCopyingRefuseBadAndTakenNames)
{
    const Lunch l = seedLunch();
    add("Ужин");
    // The table that renaming or copying to Полдник would need for the Супы section already
    // exists.
    base().exec("CREATE TABLE [GB_R_Полдник^PodR_Супы^] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT)");
    const QStringList before = menuseed::dump(base());
    struct Case
    {
        QString name, message;
    } cases[] = {
        {QString(31, QChar('a')) + "!", "Имя раздела может содержать только буквы, цифры, знак пробела и тере"},
        {QString(31, QChar('a')), "Длина имени раздела не может бльше 30 символов"},
        {"", "Название не может быть пустым"},
        {"Обед", taken},     // its own name
        {"ОБЕД", taken},     // its own name in other letters
        {"ужин", taken},
        {"Полдник", taken},  // one of the new tables is already there
    };
    // Each name must be refused by both rename and copy, with the same message.
    for (NameMode mode : {NameMode::Rename, NameMode::Copy}) {
        for (const Case& c : cases)
            EXPECT_EQ(RenameRazd(base(), l.kind, c.name, mode), c.message) << c.name.toStdString();
    }
    EXPECT_EQ(menuseed::dump(base()), before);
    // An unknown id throws instead of returning a message.
    EXPECT_THROW(RenameRazd(base(), 99, "Полдник 2", NameMode::Rename), EngineError);
    EXPECT_THROW(deleteKind(base(), 99), EngineError);
}

TEST_F(Kinds, CopyCarriesSectionsDishesWeightsRequisitionAndSignatures)
{
    const Lunch l = seedLunch();
    const QStringList sourceBefore = menuseed::dump(base());

    EXPECT_EQ(RenameRazd(base(), l.kind, "Ужин", NameMode::Copy), "");
    expectSound();
    const QList<Kind> kinds = listKinds(base());
    ASSERT_EQ(kinds.size(), 2);
    const qint64 copy = kinds[1].id;
    EXPECT_EQ(kinds[1].name, "Ужин");
    // The copy gets a fresh id above the source's id.
    EXPECT_GT(copy, l.kind);

    // The sections compare equal, ids included, between the copy and the source.
    EXPECT_EQ(listSections(base(), "Ужин"), listSections(base(), "Обед"));
    for (const QString& s : {QStringLiteral("Горячее"), QStringLiteral("Супы")}) {
        EXPECT_EQ(store::SpisBlud(base(), store::dishTable("Ужин", s)), store::SpisBlud(base(), store::dishTable("Обед", s)));
        const QString weights = store::weightTable("Ужин", s);
        EXPECT_EQ(store::columnNames(base(), weights), store::columnNames(base(), store::weightTable("Обед", s)));
    }
    const QString soups = store::weightTable("Ужин", "Супы");
    const QString borscht = QString::number(l.borscht);
    // Column 1 of the dish row is the choice flag, and it is still set in the copy.
    EXPECT_EQ(store::SpisBlud(base(), store::dishTable("Ужин", "Супы"))[0][1], "1"); // still chosen
    EXPECT_EQ(cell(soups, store::onePortionColumn(borscht), l.flour), "0,02");
    EXPECT_EQ(cell(soups, store::allPortionsColumn(borscht), l.flour), "0,4");
    // The product's total amount in the copied weight table is carried over as well.
    EXPECT_EQ(cell(soups, "Кол-во продуктов", l.flour), "0,4");

    // Every per-kind requisition column is copied under the new id.
    for (const QString& prefix : store::kindColumnPrefixes()) {
        EXPECT_EQ(cell("Nakladnaya", prefix + QString::number(copy), l.flour),
                  cell("Nakladnaya", prefix + QString::number(l.kind), l.flour))
            << prefix.toStdString();
    }
    EXPECT_EQ(cell("Nakladnaya", "НомерКарт_num_" + QString::number(copy), l.flour), "17");
    EXPECT_EQ(settings::readSignatures(base(), copy), settings::readSignatures(base(), l.kind));
    // The 14th signature, the menu title, is read here at index 13.
    EXPECT_EQ(settings::readSignatures(base(), copy)[13], "Обед школьный");

    // The copy is independent of its source.
    settings::writeSignature(base(), copy, 5, "Петров П. П.");
    // These writes go only to the copy; the checks after them must still see the source's values.
    setRequisition("Цена_num_", copy, l.flour, "31");
    EXPECT_EQ(settings::readSignatures(base(), l.kind)[4], "Иванова И. И.");
    EXPECT_EQ(cell("Nakladnaya", "Цена_num_" + QString::number(l.kind), l.flour), "30");
    // The Razdel rows list both kinds in the order they were added.
    EXPECT_EQ(store::SpisRecord(base(), "Вид меню", "Razdel"), QStringList({"Обед", "Ужин"}));
    // Every line of the source kind that was present before the copy is still in the dump.
    for (const QString& line : sourceBefore.filter("Обед"))
        EXPECT_TRUE(menuseed::dump(base()).contains(line)) << line.toStdString();
}

TEST_F(Kinds, DeletingDropsTheTablesRowsAndColumns)
{
    const Lunch l = seedLunch();
    const qint64 supper = add("Ужин");
    section(supper, "Супы");
    // A price set in the kind that is about to be deleted must leave with its column.
    setRequisition("Цена_num_", supper, l.flour, "44");
    // The product sequence is kept so the test can show that deleting a kind adds or removes no
    // product rows.
    const qint64 productSequence = store::idSequence(base(), "Nakladnaya");

    deleteKind(base(), supper);
    expectSound();
    EXPECT_EQ(listKinds(base()), QList<Kind>({{l.kind, "Обед"}}));
    // Only the remaining kind's signature row is left.
    EXPECT_EQ(store::SpisRecord(base(), "id", "Podpisi"), QStringList({QString::number(l.kind)}));
    for (const QString& gone : {store::sectionTable("Ужин"), store::dishTable("Ужин", "Супы"), store::weightTable("Ужин", "Супы")})
        EXPECT_FALSE(store::tableExists(base(), gone)) << gone.toStdString();
    EXPECT_TRUE(store::tableExists(base(), store::dishTable("Обед", "Супы")));
    const QStringList columns = store::columnNames(base(), "Nakladnaya");
    for (const QString& prefix : store::kindColumnPrefixes())
        EXPECT_FALSE(columns.contains(prefix + QString::number(supper))) << prefix.toStdString();
    // The other kind's requisition values are untouched.
    EXPECT_EQ(cell("Nakladnaya", "Цена_num_" + QString::number(l.kind), l.flour), "30");
    EXPECT_EQ(store::idSequence(base(), "Nakladnaya"), productSequence);

    // The highest id is gone; a new kind still gets a new number and new columns.
    const qint64 next = add("Полдник");
    // Ids are not reused after the highest one is deleted.
    EXPECT_GT(next, supper);
    // New columns start at "0" even though the deleted kind's column held 44.
    EXPECT_EQ(cell("Nakladnaya", "Цена_num_" + QString::number(next), l.flour), "0");
    // The new kind starts with default signatures, not the deleted kind's.
    EXPECT_EQ(settings::readSignatures(base(), next), settings::SignatureTexts());

    deleteKind(base(), l.kind);
    deleteKind(base(), next);
    expectSound();
    EXPECT_TRUE(listKinds(base()).isEmpty());
    // Once every kind is deleted, Nakladnaya is back to its six base columns.
    EXPECT_EQ(store::columnNames(base(), "Nakladnaya"),
              QStringList({"id", "№", "Материальные ценности", "Единицы измерения", "Доп", "Доп2"}));
}

TEST_F(Kinds, DeletingClearsAwayAKindWithMissingTables)
{
    const Lunch l = seedLunch();
    // The weight table of Супы is dropped by hand, so deleting must cope with a table that is
    // missing.
    base().exec("DROP TABLE [GB_R_Обед^PodR_Супы^]");
    deleteKind(base(), l.kind);
    expectSound();
    EXPECT_TRUE(listKinds(base()).isEmpty());

    // A kind that has no sections at all must also delete cleanly.
    const qint64 bare = add("Ужин");
    deleteKind(base(), bare);
    expectSound();
}

TEST_F(Kinds, AFailureMidCascadeLeavesTheBaseAsItWas)
{
    const Lunch l = seedLunch();
    // A weight table gone missing: the cascade fails after copying the tables before it.
    const QString soups = store::weightTable("Обед", "Супы");
    // The weight table is saved as "kept" so it can be put back after the failing calls.
    store::KopirTabl(base(), "kept", soups);
    store::DelTbl(base(), soups);
    QStringList before = menuseed::dump(base());
    // A rename fails at the missing table after it has already moved earlier tables. The equal
    // dump shows those moves were undone.
    EXPECT_THROW(RenameRazd(base(), l.kind, "Ужин", NameMode::Rename), EngineError);
    EXPECT_EQ(menuseed::dump(base()), before);
    EXPECT_THROW(RenameRazd(base(), l.kind, "Ужин", NameMode::Copy), EngineError);
    EXPECT_EQ(menuseed::dump(base()), before);
    // Copying "kept" back restores the weight table, so the base is whole again before the trigger
    // tests.
    store::KopirTabl(base(), soups, "kept");
    store::DelTbl(base(), "kept");
    expectSound();

    // The last step refused by the base itself: everything before it is undone too.
    before = menuseed::dump(base());
    // The trigger makes every insert into Podpisi abort. Both copying and adding a kind insert a
    // signature row, so both must fail and change nothing.
    base().exec("CREATE TRIGGER refuse BEFORE INSERT ON \"Podpisi\" BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(RenameRazd(base(), l.kind, "Ужин", NameMode::Copy), EngineError);
    EXPECT_EQ(menuseed::dump(base()), before);
    EXPECT_THROW(addKind(base(), "Ужин"), EngineError);
    EXPECT_EQ(menuseed::dump(base()), before);
    base().exec("DROP TRIGGER refuse");

    // Now deletes from Podpisi abort, so deleting a kind fails at its signature row and must undo
    // everything before it.
    base().exec("CREATE TRIGGER refuse BEFORE DELETE ON \"Podpisi\" BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(deleteKind(base(), l.kind), EngineError);
    EXPECT_EQ(menuseed::dump(base()), before);
    base().exec("DROP TRIGGER refuse");

    // And the base goes on working.
    EXPECT_EQ(RenameRazd(base(), l.kind, "Ужин", NameMode::Copy), "");
    expectSound();
}

// The recalculation that follows a structure change may never run (the program is killed
// first): the base itself must remember it.
TEST_F(Kinds, EveryStructureChangeMarksTheBaseForRecalculation)
{
    const Lunch l = seedLunch();
    const qint64 supper = add("Ужин");
    // Cell set_1 in Setting row 1 is the pending-recalculation flag, with "1" meaning pending.
    const auto pending = [this] { return SchitDan(base(), "set_1", "Setting", "1", 0); };
    // The changes run in order on one base, so each change depends on the state left by the ones
    // before it. For example, the supper renamed to "Ужин поздний" still takes the new section,
    // because the id is unchanged.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"add kind", [&] { EXPECT_EQ(addKind(base(), "Полдник"), ""); }},
        {"rename kind", [&] { EXPECT_EQ(RenameRazd(base(), supper, "Ужин поздний", NameMode::Rename), ""); }},
        {"copy kind", [&] { EXPECT_EQ(RenameRazd(base(), l.kind, "Обед 2", NameMode::Copy), ""); }},
        {"add section", [&] { EXPECT_EQ(addSection(base(), supper, "Салаты"), ""); }},
        {"rename section", [&] { EXPECT_EQ(renameSection(base(), l.kind, l.hot, "Второе"), ""); }},
        {"copy section", [&] { EXPECT_EQ(copySection(base(), l.kind, l.soups, supper), ""); }},
        {"delete section", [&] { deleteSection(base(), l.kind, l.soups); }},
        {"delete kind", [&] { deleteKind(base(), supper); }},
    };
    for (const auto& [name, change] : changes) {
        // The flag is cleared before each change so that only that change can set it.
        store::ZapisDan(base(), "Setting", "set_1", "0", "1");
        change();
        EXPECT_EQ(pending(), "1") << name;
    }
    expectSound();

    // A refused change marks nothing.
    store::ZapisDan(base(), "Setting", "set_1", "0", "1");
    // A refused add leaves the flag at "0" because nothing was written.
    EXPECT_EQ(addKind(base(), "Обед"), taken);
    EXPECT_EQ(pending(), "0");
}

TEST_F(Kinds, LongestNamesWorkThroughEveryOperation)
{
    // A 30-character kind name that mixes Cyrillic and Latin letters, the longest that is allowed.
    const QString kind = QString(15, QChar(0x0416)) + QString(15, QChar('q'));
    const QString other = QString(30, QChar(0x044F));
    // A 29-letter section name ending in a hyphen, 30 characters in all.
    const QString longSection = QString(29, QChar('s')) + "-";
    menuseed::product(base(), "Мука");
    const qint64 id = add(kind);
    const qint64 sid = section(id, longSection);
    menuseed::dish(base(), kind, longSection, QString(30, QChar('d')), 1, "1", "20");
    expectSound();
    // The two 30-character names take 60 characters of the 72, so 12 characters are fixed text
    // around them.
    EXPECT_EQ(store::dishTable(kind, longSection).size(), 72);

    EXPECT_EQ(RenameRazd(base(), id, other, NameMode::Copy), "");
    expectSound();
    EXPECT_EQ(RenameRazd(base(), id, QString(30, QChar('K')), NameMode::Rename), "");
    expectSound();
    EXPECT_EQ(renameSection(base(), id, sid, QString(30, QChar('S'))), "");
    expectSound();
    deleteKind(base(), id);
    expectSound();
    // Deleting the renamed kind leaves only its copy.
    EXPECT_EQ(listKinds(base()).size(), 1);
}

} // namespace
