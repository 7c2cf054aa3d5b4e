// Kills a process at random moments while it changes a base through whole operations, and
// checks after each kill that the base is whole: its structure, its pages, and its derived
// values once the recalculation it asks for has run. CRASH_KILLS sets the number of kills.

#include "calc/Recalculation.h"
#include "dishes/DishAttributes.h"
#include "dishes/DishExchange.h"
#include "dishes/DishList.h"
#include "dishes/Products.h"
#include "dishes/RequisitionEdit.h"
#include "dishes/Selection.h"
#include "menu/Kinds.h"
#include "menu/MenuStructure.h"
#include "menu/Sections.h"
#include "store/Base.h"
#include "store/BaseCreation.h"
#include "store/Error.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every connection, in the parent and in each child, opens the base with the same password
// createBase set.
const QString password = QStringLiteral("test-secret");

// Draws a uniform element; the list must not be empty, so each caller first makes sure the list it
// draws from has an entry.
template <typename T>
const T& pick(QRandomGenerator& rng, const QList<T>& list)
{
    return list[rng.bounded(int(list.size()))];
}

QString number(QRandomGenerator& rng)
{
    // A decimal with a comma separator, integer part 0 to 199 and fraction 0 to 99; draws of 137
    // and 4 give "137,4".
    return QStringLiteral("%1,%2").arg(rng.bounded(200)).arg(rng.bounded(100));
}

// One operation as the window runs it. Refusals (a taken name, too many of something) are
// answers, not failures, and are simply passed over.
void randomOperation(store::Base& base, QRandomGenerator& rng)
{
    const QList<menu::Kind> kinds = menu::listKinds(base);
    // Only eight suffixes, so new names often repeat one already taken and the refusal paths are
    // exercised too.
    const QString suffix = QString::number(rng.bounded(8));
    // Below two kinds the step only adds one, so every operation further down has at least two
    // kinds to draw from, including the copy target in case 6.
    if (kinds.size() < 2) {
        menu::addKind(base, QStringLiteral("Вид ") + suffix);
        return;
    }
    const menu::Kind kind = pick(rng, kinds);
    // An absent section list counts as empty, which leads to adding a section.
    const QList<menu::Section> sections = menu::listSections(base, kind.name).value_or(QList<menu::Section>());
    const QStringList products = store::SpisRecord(base, QStringLiteral("id"), QStringLiteral("Nakladnaya"));
    if (sections.isEmpty()) {
        menu::addSection(base, kind.id, QStringLiteral("Раздел ") + suffix);
        return;
    }
    const menu::Section section = pick(rng, sections);
    const QStringList dishes = store::SpisRecord(base, QStringLiteral("id"), store::dishTable(kind.name, section.name));
    const QString kindNumber = QString::number(kind.id);
    // Values 0 to 17; 17 falls to the default branch.
    const int operation = rng.bounded(18);
    // Cases 12 to 16 draw a dish and cases 9 to 12 a product; skipping the step when the needed
    // list is empty keeps pick from drawing out of an empty list.
    const bool needsDish = operation >= 12 && operation <= 16;
    const bool needsProduct = operation == 9 || operation == 10 || operation == 11 || operation == 12;
    if ((needsDish && dishes.isEmpty()) || (needsProduct && products.isEmpty()))
        return;
    switch (operation) {
    // The size caps in cases 0, 2, 4, 8 and the default keep the base small, so operations keep
    // meeting the same few kinds, sections, products and dishes.
    case 0:
        if (kinds.size() < 4)
            menu::addKind(base, QStringLiteral("Вид ") + suffix);
        break;
    case 1:
        menu::RenameRazd(base, kind.id, QStringLiteral("Вид ") + suffix, menu::NameMode::Rename);
        break;
    case 2:
        if (kinds.size() < 4)
            menu::RenameRazd(base, kind.id, QStringLiteral("Вид ") + suffix, menu::NameMode::Copy);
        break;
    case 3:
        menu::deleteKind(base, kind.id);
        break;
    case 4:
        if (sections.size() < 3)
            menu::addSection(base, kind.id, QStringLiteral("Раздел ") + suffix);
        break;
    case 5:
        menu::renameSection(base, kind.id, section.id, QStringLiteral("Раздел ") + suffix);
        break;
    case 6:
        menu::copySection(base, kind.id, section.id, pick(rng, kinds).id);
        break;
    case 7:
        menu::deleteSection(base, kind.id, section.id);
        break;
    case 8:
        if (products.size() < 10)
            dishes::DobPoduct(base, QStringLiteral("Продукт ") + suffix);
        break;
    case 9:
        dishes::DelProd(base, pick(rng, products), true);
        break;
    case 10:
        dishes::setRequisitionCell(base, kind.name, kindNumber, store::priceColumn(kindNumber), pick(rng, products),
                                   number(rng));
        break;
    case 11:
        dishes::setRequisitionCell(base, kind.name, kindNumber, store::markupColumn(kindNumber), pick(rng, products),
                                   QString::number(rng.bounded(30)));
        break;
    case 12:
        dishes::setOnePortionWeight(base, kind.name, section.name, pick(rng, dishes), pick(rng, products),
                                    number(rng));
        break;
    case 13:
        dishes::setDishAttribute(base, kind.name, section.name, pick(rng, dishes), 4, QString::number(rng.bounded(1, 40)));
        break;
    case 14:
        dishes::Mas_chbx_Change(base, kind.name, section.name, pick(rng, dishes), rng.bounded(2) == 0);
        break;
    case 15:
        dishes::exchangeDishes(base, kind.name, section.name, pick(rng, dishes), pick(rng, dishes));
        break;
    case 16:
        dishes::deleteDish(base, kind.name, section.name, pick(rng, dishes));
        break;
    // With five or more dishes in the section the step runs a recalculation for the chosen kind
    // instead of adding a dish.
    default:
        if (dishes.size() < 5)
            dishes::addDish(base, kind.name, section.name, QStringLiteral("Блюдо ") + suffix);
        else
            calc::PereschetBas(base, QStringLiteral("111101"), QString(), kind.name);
        break;
    }
}

// Runs in the forked child and never returns to the test; only the parent's SIGKILL ends it, at
// any point inside an operation.
[[noreturn]] void workUntilKilled(const QString& path, quint32 seed)
{
    QRandomGenerator rng(seed);
    // Opened after the fork, so this connection belongs to the child process alone.
    store::Base base(password);
    base.pointAt(path);
    for (;;) {
        try {
            randomOperation(base, rng);
        } catch (const EngineError&) {
            // Rolled back as a whole; the next operation starts afresh.
        }
    }
}

// Every stored value but the scratch columns, which any calculation may overwrite.
QStringList derivedState(store::Base& base)
{
    QStringList lines;
    // Rows come ordered by id and tables in the order tableNames gives, so two snapshots of an
    // unchanged base line up entry for entry.
    for (const QString& table : store::tableNames(base)) {
        store::Statement rows =
            base.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY \"id\"").arg(store::quoteIdent(table)));
        while (rows.next()) {
            // Column 0 serves as the row key of each line, so the loop starts at 1; each line
            // reads as table|key|column=value.
            for (int i = 1; i < rows.columnCount(); ++i) {
                const QString column = rows.columnName(i);
                if (column != QStringLiteral("Доп") && column != QStringLiteral("Доп2"))
                    lines << QStringLiteral("%1|%2|%3=%4").arg(table, rows.text(0), column, rows.text(i));
            }
        }
    }
    return lines;
}

// Counts summed over all rounds; kills is only reported, while the other three must end at zero.
struct Findings
{
    int kills = 0;
    int violations = 0;
    int integrityFailures = 0;
    int staleValues = 0;
};

// What the next start finds: the pending recalculation runs first, as at start-up.
void inspect(const QString& path, Findings& findings)
{
    // A fresh connection, opened only after the child is gone, sees the base as the next start of
    // the program would.
    store::Base base(password);
    base.pointAt(path);
    store::Statement check = base.prepare(QStringLiteral("PRAGMA integrity_check"));
    // integrity_check answers with a single "ok" row when it finds nothing; any other answer is
    // counted and the remaining checks are skipped.
    if (!check.next() || check.text(0) != QLatin1String("ok")) {
        ++findings.integrityFailures;
        return;
    }
    if (store::SchitDan(base, QStringLiteral("set_1"), QStringLiteral("Setting"), QStringLiteral("1"), 0) ==
        QLatin1String("1"))
        calc::PereschetBas(base, QStringLiteral("111101"), QString(), QString());
    const QStringList problems = store::checkInvariants(base);
    findings.violations += int(problems.size());
    for (const QString& problem : problems)
        std::cout << "violation: " << problem.toStdString() << '\n';
    // Running the full recalculation once more must change nothing: any value it rewrites was left
    // stale by the killed operation.
    const QStringList before = derivedState(base);
    calc::PereschetBas(base, QStringLiteral("111101"), QString(), QString());
    const QStringList after = derivedState(base);
    // Lines are compared by position, relying on the ordered snapshot derivedState takes.
    for (int i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i]) {
            ++findings.staleValues;
            std::cout << "stale: " << before[i].toStdString() << " -> " << after[i].toStdString() << '\n';
        }
    }
}

int killsWanted()
{
    // An unset or non-numeric variable reads as 0, and any value not above 0 falls back to 100
    // kills.
    const int wanted = qEnvironmentVariableIntValue("CRASH_KILLS");
    return wanted > 0 ? wanted : 100;
}

TEST(Crash, KilledOperationsLeaveAWholeBase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bcs"));
    store::createBase(path, password);
    // Every child seed and every sleep derives from this one printed seed, so seeding with it
    // repeats a run's sequence.
    const quint32 seed = QRandomGenerator::global()->generate();
    std::cout << "seed " << seed << '\n';
    QRandomGenerator rng(seed);
    Findings findings;
    for (int round = 0; round < killsWanted(); ++round) {
        const quint32 childSeed = rng.generate();
        // Empties the output buffer before fork, so the child starts with no copy of pending text.
        std::cout.flush();
        // fork gives -1 on failure, 0 in the child and the child's pid in the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            workUntilKilled(path, childSeed);
        // Lets the child work for 30 to 400 milliseconds, so the kill lands at a different point
        // of some operation each round.
        usleep(rng.bounded(30000, 400000));
        kill(child, SIGKILL);
        // Waits until the killed child has exited, so none of its writes is still under way when
        // inspect opens the base.
        waitpid(child, nullptr, 0);
        ++findings.kills;
        inspect(path, findings);
    }
    std::cout << "kills " << findings.kills << ", invariant violations " << findings.violations
              << ", integrity failures " << findings.integrityFailures << ", stale values " << findings.staleValues
              << '\n';
    EXPECT_EQ(findings.violations, 0);
    EXPECT_EQ(findings.integrityFailures, 0);
    EXPECT_EQ(findings.staleValues, 0);
}

} // namespace
