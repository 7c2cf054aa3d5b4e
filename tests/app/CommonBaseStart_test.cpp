/*
 * Tests how the window starts over the common base in each condition: an empty file, a file
 * missing beside day menus, a first start in an empty folder, a damaged file, a file locked by
 * another connection, and the daily backup copy. Answers stands in for the user and replies to the
 * window's question. The tests then check the base folder's files, the base the window ended up on
 * and the panels shown.
 */
#include "AppTestSupport.h"
#include "QuestionAnswer.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/panels/DialogPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/Panels.h"
#include "store/Backup.h"
#include "store/BaseCheck.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A base moved aside gets a name starting with data.bcs.broken- in the base folder, so counting
// these files tells whether a move happened.
QStringList brokenFiles(const QString& workFolder)
{
    return QDir(workFolder + "/base").entryList({"data.bcs.broken-*"}, QDir::Files);
}

// Leaves a zero-length file in place of the base, which SQLite cannot open as a database.
void emptyFile(const QString& path)
{
    QFile::remove(path);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// The window's start with one answer to its question; returns the question asked.
QString startAnswering(TForm1& form, bool yes)
{
    // The answer is queued before show because the question comes during start; after waiting up
    // to 3 s for it, the helper waits another 20 ms before returning the question.
    Answers answers(form.panels());
    answers.next(yes);
    form.show();
    EXPECT_TRUE(QTest::qWaitFor([&answers] { return !answers.asked.isEmpty(); }, 3000));
    QTest::qWait(20);
    return answers.last();
}

// Answering yes moves the empty file aside unchanged, still zero bytes, and makes a usable base
// with 10 Setting rows, with no message left showing.
TEST(CommonBaseStart, AnEmptyBaseFileIsMovedAsideBeforeANewOneIsMade)
{
    WorkFolder work;
    emptyFile(work.commonBase());
    TForm1 form(testDeployment(), work.path());
    const QString question = startAnswering(form, true);
    EXPECT_TRUE(question.contains("не является базой")) << question.toStdString();
    EXPECT_TRUE(question.contains("data.bcs.broken-")) << question.toStdString();
    ASSERT_EQ(brokenFiles(work.path()).size(), 1);
    EXPECT_EQ(QFileInfo(work.path() + "/base/" + brokenFiles(work.path()).first()).size(), 0);
    EXPECT_EQ(store::checkBase(work.commonBase(), testDeployment().password).condition,
              store::BaseCondition::usable);
    EXPECT_EQ(store::KolStrokTabl(form.base(), "Setting"), 10);
    EXPECT_FALSE(form.panels().Rct_soob->isVisible());
}

// Answering no moves nothing and leaves the zero-length file as the common base.
TEST(CommonBaseStart, RefusingKeepsTheBrokenFileWhereItIs)
{
    WorkFolder work;
    emptyFile(work.commonBase());
    TForm1 form(testDeployment(), work.path());
    startAnswering(form, false);
    EXPECT_TRUE(brokenFiles(work.path()).isEmpty());
    EXPECT_EQ(QFileInfo(work.commonBase()).size(), 0);
}

TEST(CommonBaseStart, AMissingBaseBesideDayMenusIsAskedAbout)
{
    // Both answers get the same question, and the base is recreated only on yes.
    for (const bool yes : {false, true}) {
        WorkFolder work;
        work.makeDayBase(QDate(2026, 12, 16));
        QFile::remove(work.commonBase());
        TForm1 form(testDeployment(), work.path());
        const QString question = startAnswering(form, yes);
        EXPECT_TRUE(question.startsWith("Общая база не найдена. Она должна быть в файле " +
                                        QDir::toNativeSeparators(work.commonBase())))
            << question.toStdString();
        EXPECT_EQ(QFileInfo::exists(work.commonBase()), yes);
    }
}

// With no base and no day menus the window makes the base without a dialog.
TEST(CommonBaseStart, AFirstStartMakesTheBaseWithoutAsking)
{
    ensureApplication();
    QTemporaryDir dir;
    TForm1 form(testDeployment(), dir.path());
    form.show();
    QTest::qWait(20);
    EXPECT_FALSE(form.panels().Rct_soobDlg->isVisible());
    EXPECT_EQ(store::checkBase(store::basePath(dir.path()), testDeployment().password).condition,
              store::BaseCondition::usable);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A common base of several pages with one byte flipped in the middle.
QByteArray damage(WorkFolder& work)
{
    {
        // 300 long names make the file span several pages, so the byte flipped at 2 × 4096 + 700 =
        // 8892 falls inside the data; the block closes this connection before the file is read.
        store::Base base(testDeployment().password);
        base.pointAt(work.commonBase());
        for (int i = 0; i < 300; ++i) {
            store::Statement insert = base.prepare("INSERT INTO [Nakladnaya] ([Материальные ценности]) VALUES (?)");
            insert.bind(1, QStringLiteral("Продукт с длинным названием номер %1").arg(i));
            insert.run();
        }
    }
    work.addKinds({"Обед"});
    QByteArray bytes = fileBytes(work.commonBase());
    // XOR with 0x10 flips a single bit; the damaged bytes are returned so a test can check the
    // file was kept byte for byte.
    bytes[2 * 4096 + 700] = char(bytes[2 * 4096 + 700] ^ 0x10);
    QFile file(work.commonBase());
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return bytes;
}

// The damaged file is left untouched, and of the days 10.12 and 14.12 the newer one is offered and
// opened.
TEST(CommonBaseStart, ADamagedBaseIsLeftAsItIsAndTheNewestDayIsOffered)
{
    WorkFolder work;
    work.makeDayBase(QDate(2026, 12, 10));
    work.makeDayBase(QDate(2026, 12, 14));
    const QByteArray bytes = damage(work);
    TForm1 form(testDeployment(), work.path());
    const QString question = startAnswering(form, true);
    EXPECT_TRUE(question.contains("повреждена")) << question.toStdString();
    EXPECT_TRUE(question.endsWith("Открыть меню последнего дня, 14.12.2026?")) << question.toStdString();
    EXPECT_EQ(form.base().path(), work.dayBase(QDate(2026, 12, 14)));
    EXPECT_EQ(fileBytes(work.commonBase()), bytes);
}

// The first window makes today's backup; the damaged file is then moved aside unchanged and the
// backup is restored as a usable common base.
TEST(CommonBaseStart, ADamagedBaseCanBeReplacedByItsNewestBackup)
{
    WorkFolder work;
    {
        TForm1 first(testDeployment(), work.path()); // makes today's copy
    }
    ASSERT_EQ(store::backupDays(work.path()), QList<QDate>{QDate::currentDate()});
    const QByteArray bytes = damage(work);
    TForm1 form(testDeployment(), work.path());
    const QString question = startAnswering(form, true);
    EXPECT_TRUE(question.contains("Восстановить общую базу из резервной копии от " +
                                  store::dateText(QDate::currentDate())))
        << question.toStdString();
    ASSERT_EQ(brokenFiles(work.path()).size(), 1);
    EXPECT_EQ(fileBytes(work.path() + "/base/" + brokenFiles(work.path()).first()), bytes);
    EXPECT_EQ(store::checkBase(work.commonBase(), testDeployment().password).condition,
              store::BaseCondition::usable);
    EXPECT_EQ(form.base().path(), work.commonBase());
}

// The other connection's BEGIN IMMEDIATE holds the write lock. The window still opens and reads
// the kind, but read-only and with a message. A guarded write shows the error box instead of
// throwing, and after the rollback setting 5 is still empty.
TEST(CommonBaseStart, ALockedBaseShowsItsDataAndRefusesChangesInWords)
{
    WorkFolder work;
    work.addKinds({"Обед"});
    store::Base other(testDeployment().password);
    other.pointAt(work.commonBase());
    other.exec("BEGIN IMMEDIATE");
    TForm1 form(testDeployment(), work.path());
    form.show();
    EXPECT_TRUE(form.base().readOnly());
    EXPECT_EQ(form.state().razd, "Обед");
    EXPECT_TRUE(form.panels().Rct_soob->isVisible());
    EXPECT_TRUE(form.panels().Rct_soob->LabelSoob->text().startsWith("База " + work.commonBase() + " занята другой программой"));
    form.panels().ButtonSoobClick();

    form.panels().guarded([&form] { store::ZapisDan(form.base(), "Setting", "set_1", "новое", "5"); });
    auto* box = form.findChild<QMessageBox*>("errorBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith("База " + work.commonBase() + " занята другой программой")) << box->text().toStdString();
    other.exec("ROLLBACK");
    EXPECT_EQ(work.setting(5, "set_1"), "");
}

// Constructing the window is enough to make today's backup; it is never shown.
TEST(CommonBaseStart, TheFirstStartOfADayKeepsACopy)
{
    WorkFolder work;
    TForm1 form(testDeployment(), work.path());
    EXPECT_EQ(store::backupDays(work.path()), QList<QDate>{QDate::currentDate()});
    EXPECT_EQ(store::checkBase(store::backupPath(work.path(), QDate::currentDate()), testDeployment().password).condition,
              store::BaseCondition::usable);
}

} // namespace
