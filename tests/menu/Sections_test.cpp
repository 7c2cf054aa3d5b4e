/*
 * Exercises section management on a temporary base. Each fixture seeds two products and two menu
 * kinds, then adding, listing, renaming, copying and deleting sections are checked, both for the
 * refusal text returned and for the tables left behind. A section owns a dish table and a weight
 * table, named from kind and section by store::dishTable and store::weightTable. After each
 * successful change expectSound runs store::checkInvariants. Snapshots from menuseed::dump show
 * that a refused or failed call leaves the base exactly as it was.
 */
#include "menu/Kinds.h"
#include "menu/MenuSeed.h"
#include "menu/MenuStructure.h"
#include "menu/Sections.h"
#include "store/Error.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

using namespace menu;

namespace {

// Refusal for a name already used in the same kind, in any letter case.
const QString taken = QStringLiteral("Такое название уже есть");

class Sections : public ::testing::Test
{
protected:
    // Seeds products "Мука" and "Сахар" and kinds "Обед" and "Ужин". m_lunch and m_supper rely on
    // listKinds returning kinds in the order they were added.
    void SetUp() override
    {
        m_flour = menuseed::product(base(), "Мука");
        menuseed::product(base(), "Сахар");
        EXPECT_EQ(addKind(base(), "Обед"), "");
        EXPECT_EQ(addKind(base(), "Ужин"), "");
        m_lunch = listKinds(base())[0].id;
        m_supper = listKinds(base())[1].id;
    }

    // gtest builds a new fixture for each test, so every test works on its own TempBase.
    store::Base& base() { return m_temp.base(); }

    // Adds a section expecting no refusal, checks invariants and returns the id of the last listed
    // section. That id is the new one because listSections keeps the order of adding, as the
    // rename test shows.
    qint64 add(qint64 kind, const QString& name)
    {
        EXPECT_EQ(addSection(base(), kind, name), "");
        expectSound();
        return listSections(base(), findKind(base(), kind)->name)->constLast().id;
    }

    // value() unwraps the optional, so asking for a kind without a section list throws instead of
    // giving an empty list.
    QStringList names(const QString& kind)
    {
        QStringList result;
        const QList<Section> sections = listSections(base(), kind).value();
        for (const Section& s : sections)
            result << s.name;
        return result;
    }

    // An empty list from checkInvariants means no rule of the store was found broken.
    void expectSound() { EXPECT_EQ(store::checkInvariants(base()), QStringList()); }

    TempBase m_temp;
    qint64 m_flour = 0;
    qint64 m_lunch = 0;
    qint64 m_supper = 0;
};

// With no kind at all, the message asks for one to be added. Once a kind exists, id 0 or an id
// matching no kind gets the "kind not given" text instead.
TEST(SectionsWithoutKinds, AddingNeedsAKind)
{
    TempBase temp;
    EXPECT_EQ(addSection(temp.base(), 1, "Супы"), "Добавьте хотя бы один вид меню");
    EXPECT_EQ(addKind(temp.base(), "Обед"), "");
    EXPECT_EQ(addSection(temp.base(), 0, "Супы"), "Вы не указали вид меню");
    EXPECT_EQ(addSection(temp.base(), 5, "Супы"), "Вы не указали вид меню");
}

TEST_F(Sections, ANewSectionHasEveryProductAndNoDishes)
{
    const qint64 soups = add(m_lunch, "Супы");
    EXPECT_EQ(listSections(base(), "Обед"), QList<Section>({{soups, "Супы"}}));
    // A new section starts with an empty dish table.
    EXPECT_EQ(store::KolStrokTabl(base(), store::dishTable("Обед", "Супы")), 0);
    const QString weights = store::weightTable("Обед", "Супы");
    // The weight table gets one row per product, with the same ids as Nakladnaya, a quantity of
    // "0" each and the same columns as GB_obr.
    EXPECT_EQ(store::SpisRecord(base(), "Продукт", weights), QStringList({"Мука", "Сахар"}));
    EXPECT_EQ(store::SpisRecord(base(), "id", weights), store::SpisRecord(base(), "id", "Nakladnaya"));
    EXPECT_EQ(store::SpisRecord(base(), "Кол-во продуктов", weights), QStringList({"0", "0"}));
    EXPECT_EQ(store::columnNames(base(), weights), store::columnNames(base(), "GB_obr"));

    // The same name in another kind is fine; in the same kind, in any letter case, it is not.
    add(m_supper, "Супы");
    // The snapshot is taken after "Супы" exists in both kinds, so every refusal below must leave
    // it untouched.
    const QStringList before = menuseed::dump(base());
    // Names are trimmed before checking: " Супы " clashes, and "  " counts as empty.
    struct Case
    {
        QString name, message;
    } cases[] = {
        {QString(31, QChar('a')), "Длина имени подраздела не может бльше 30 символов"},
        {"Супы.", "Имя подраздела может содержать только буквы, цифры, знак пробела и тере"},
        {"", "Название не может быть пустым"},
        {"Супы", taken},
        {" Супы ", taken}, // spaces around a name do not count
        {"  ", "Название не может быть пустым"},
        {"СУПЫ", taken},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addSection(base(), m_lunch, c.name), c.message) << c.name.toStdString();
    // A table differing only in letter case, with no entry in the section list, still makes
    // "salads" taken, so the clash check also looks at existing table names. The table is dropped
    // before the final comparison.
    base().exec("CREATE TABLE [BS_R_Обед^PodR_Salads^] (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT)");
    EXPECT_EQ(addSection(base(), m_lunch, "salads"), taken);
    base().exec("DROP TABLE [BS_R_Обед^PodR_Salads^]");
    EXPECT_EQ(menuseed::dump(base()), before);
}

// A kind with no sections lists as empty. An unknown kind, including a name carrying SQL text,
// gives nullopt, as do findSection and findKind for ids that are missing.
TEST_F(Sections, ListingToleratesAMissingSectionTable)
{
    EXPECT_EQ(listSections(base(), "Обед"), QList<Section>());
    EXPECT_EQ(listSections(base(), "Полдник"), std::nullopt);
    EXPECT_EQ(listSections(base(), "Обед]; DROP TABLE Razdel"), std::nullopt);
    EXPECT_EQ(findSection(base(), "Полдник", 1), std::nullopt);
    EXPECT_EQ(findKind(base(), 99), std::nullopt);
    EXPECT_EQ(listKinds(base()), QList<Kind>({{m_lunch, "Обед"}, {m_supper, "Ужин"}}));
}

TEST_F(Sections, RenamingKeepsThePlaceDishesChoicesAndWeights)
{
    const qint64 hot = add(m_lunch, "Горячее");
    const qint64 soups = add(m_lunch, "Супы");
    add(m_lunch, "Салаты");
    const qint64 borscht = menuseed::dish(base(), "Обед", "Супы", "Борщ", m_flour, "0,02", "0,4");
    // Dish rows are saved before the rename to compare with the renamed table.
    const store::TMasRecord2 dishes = store::SpisBlud(base(), store::dishTable("Обед", "Супы"));

    const QStringList before = menuseed::dump(base());
    // Renaming to the section's own name in any case, or to another section's name, is refused as
    // taken.
    for (const QString& refused : {QStringLiteral("Супы"), QStringLiteral("супы"), QStringLiteral("САЛАТЫ")})
        EXPECT_EQ(renameSection(base(), m_lunch, soups, refused), taken);
    EXPECT_EQ(renameSection(base(), m_lunch, soups, ""), "Название не может быть пустым");
    // 31 letters plus "_" gets the characters text, because renaming checks characters before
    // length.
    EXPECT_EQ(renameSection(base(), m_lunch, soups, QString(31, QChar('a')) + "_"),
              "Имя подраздела может содержать только буквы, цифры, знак пробела и тере");
    EXPECT_EQ(menuseed::dump(base()), before);

    // A successful rename keeps the id and the place in the list, moves dishes and weights to
    // tables under the new name, and removes the old tables.
    EXPECT_EQ(renameSection(base(), m_lunch, soups, "Первые блюда"), "");
    expectSound();
    EXPECT_EQ(names("Обед"), QStringList({"Горячее", "Первые блюда", "Салаты"}));
    EXPECT_EQ(listSections(base(), "Обед")->at(1).id, soups);
    EXPECT_EQ(store::SpisBlud(base(), store::dishTable("Обед", "Первые блюда")), dishes);
    // The all-portions flour weight of Борщ, "0,4", survives the move.
    EXPECT_EQ(store::SchitDan(base(), store::allPortionsColumn(QString::number(borscht)),
                              store::weightTable("Обед", "Первые блюда"), QString::number(m_flour), 0),
              "0,4");
    EXPECT_FALSE(store::tableExists(base(), store::dishTable("Обед", "Супы")));
    EXPECT_FALSE(store::tableExists(base(), store::weightTable("Обед", "Супы")));
    // An unknown section id or kind id is not answered with a refusal text; it throws EngineError.
    EXPECT_THROW(renameSection(base(), m_lunch, 99, "Десерты"), EngineError);
    EXPECT_THROW(renameSection(base(), 99, hot, "Десерты"), EngineError);
}

TEST_F(Sections, CopyingIntoAnotherKindCarriesTheDishes)
{
    const qint64 soups = add(m_lunch, "Супы");
    const qint64 borscht = menuseed::dish(base(), "Обед", "Супы", "Борщ", m_flour, "0,02", "0,4");
    add(m_supper, "Горячее");
    // Only lunch lines are compared, since the copy adds supper rows. The copy must leave the
    // source section unchanged.
    const QStringList lunchBefore = menuseed::dump(base()).filter("Обед");

    // Copying into the source kind clashes with the section itself. An unknown target kind gets
    // the "kind not given" text.
    EXPECT_EQ(copySection(base(), m_lunch, soups, m_lunch), taken);
    EXPECT_EQ(copySection(base(), m_lunch, soups, 99), "Вы не указали вид меню");
    EXPECT_EQ(copySection(base(), m_lunch, soups, m_supper), "");
    expectSound();
    EXPECT_EQ(names("Ужин"), QStringList({"Горячее", "Супы"}));
    EXPECT_EQ(store::SpisBlud(base(), store::dishTable("Ужин", "Супы")),
              store::SpisBlud(base(), store::dishTable("Обед", "Супы")));
    // The one-portion weight "0,02" travels with the copy into the new weight table.
    EXPECT_EQ(store::SchitDan(base(), store::onePortionColumn(QString::number(borscht)),
                              store::weightTable("Ужин", "Супы"), QString::number(m_flour), 0),
              "0,02");
    EXPECT_EQ(menuseed::dump(base()).filter("Обед"), lunchBefore);
    // A second copy into the same kind now clashes.
    EXPECT_EQ(copySection(base(), m_lunch, soups, m_supper), taken);
}

TEST_F(Sections, DeletingTheOnlySectionLeavesAnEmptyListToAddTo)
{
    const qint64 soups = add(m_lunch, "Супы");
    menuseed::dish(base(), "Обед", "Супы", "Борщ", m_flour, "0,02", "0,4");
    deleteSection(base(), m_lunch, soups);
    expectSound();
    EXPECT_EQ(listSections(base(), "Обед"), QList<Section>());
    EXPECT_FALSE(store::tableExists(base(), store::dishTable("Обед", "Супы")));
    EXPECT_FALSE(store::tableExists(base(), store::weightTable("Обед", "Супы")));
    // Deleting an id that no longer exists throws.
    EXPECT_THROW(deleteSection(base(), m_lunch, soups), EngineError);

    const qint64 again = add(m_lunch, "Супы");
    // The re-added section gets a larger id than the deleted one and starts with an empty dish
    // table.
    EXPECT_GT(again, soups);
    EXPECT_EQ(store::KolStrokTabl(base(), store::dishTable("Обед", "Супы")), 0);
}

// Triggers that RAISE(ABORT) make one write of a change fail. Each call must throw EngineError,
// and the dump must match the snapshot, which shows the earlier steps of that change were undone
// with it.
TEST_F(Sections, AFailureLeavesTheBaseAsItWas)
{
    const qint64 soups = add(m_lunch, "Супы");
    menuseed::dish(base(), "Обед", "Супы", "Борщ", m_flour, "0,02", "0,4");
    const QStringList before = menuseed::dump(base());
    base().exec("CREATE TRIGGER refuse BEFORE INSERT ON [PodRazdel_Ужин] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(addSection(base(), m_supper, "Салаты"), EngineError);
    EXPECT_THROW(copySection(base(), m_lunch, soups, m_supper), EngineError);
    EXPECT_EQ(menuseed::dump(base()), before);
    base().exec("DROP TRIGGER refuse");

    // Blocking updates of the lunch section list makes the rename throw. The snapshot shows none
    // of its table changes stayed.
    base().exec("CREATE TRIGGER refuse BEFORE UPDATE ON [PodRazdel_Обед] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(renameSection(base(), m_lunch, soups, "Первые блюда"), EngineError);
    EXPECT_EQ(menuseed::dump(base()), before);
    base().exec("DROP TRIGGER refuse");

    // One of the section's tables is dropped by hand. Deletion must still succeed and leave the
    // invariants intact.
    base().exec("DROP TABLE [GB_R_Обед^PodR_Супы^]");
    deleteSection(base(), m_lunch, soups); // a section with a table gone can still be removed
    expectSound();
}

} // namespace
