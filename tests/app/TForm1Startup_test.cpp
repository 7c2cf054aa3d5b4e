/*
 * Tests of how the main window starts: the dates, weekday and status text shown, the base opened,
 * the state filled in, and which action buttons of the canteen page appear for the chosen date or
 * mode. Each test builds a TForm1 over its own WorkFolder or a temporary directory. Day bases and
 * setting rows are written through the folder before construction so that the constructor reads
 * them. Later checks drive the form through its buttons and date editors and read back state(),
 * base() and the panels.
 */
#include "AppTestSupport.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/panels/InfoPanel.h"
#include "app/settings/SettingsPage.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Evaluated once when the test binary starts, so every test compares against the same date.
const QDate tomorrow = QDate::currentDate().addDays(1);

// The numbers n of the action frames Imgn that are shown.
QList<int> shownActions(const TForm1& form)
{
    // Collects each n from 1 to CanteenPage::actionCount whose frame is not hidden. isHidden is
    // used instead of isVisible so the helper also works on a form that was never shown.
    QList<int> shown;
    for (int n = 1; n <= CanteenPage::actionCount; ++n)
        if (!form.Rct_stolovaya->Img(n)->isHidden())
            shown << n;
    return shown;
}

TEST(TForm1Startup, ShowsTomorrowItsWeekdayAndTheCommonBase)
{
    WorkFolder work;
    TForm1 form(testDeployment(), work.path());
    const CanteenPage* page = form.Rct_stolovaya;
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), testDeployment().title);
    EXPECT_EQ(form.size(), QSize(1150, 753));
    EXPECT_EQ(page->DateEdit1->date(), tomorrow);
    EXPECT_EQ(form.Rct_Nastrojki->DateEdit4->date(), QDate::currentDate());
    static const QStringList week{"Понедельник", "Вторник", "Среда",      "Четверг",
                                  "Пятница",     "Суббота", "Воскресенье"};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the -1; a Wednesday tomorrow gives 3
    // and index 2, "Среда".
    EXPECT_EQ(page->Label4->text(), week.at(tomorrow.dayOfWeek() - 1));
    EXPECT_EQ(page->LabelStatRedakt->text(), "ОБЩАЯ\nБАЗА");
    EXPECT_EQ(form.base().path(), work.commonBase());
    // The work path is kept in state with a trailing slash appended.
    EXPECT_EQ(form.state().adr, work.path() + "/");
    EXPECT_EQ(form.state().simv, QChar(11));
    EXPECT_EQ(form.state().mas_blud_peretask[2][2], "Название");
    EXPECT_EQ(form.state().mas_blud_peretask[3][1], "1");
    EXPECT_EQ(form.state().mas_blud_peretask[3][2], "0");
    EXPECT_TRUE(page->DateEdit1->isEnabled());
    // isVisibleTo(&form) shows the panel would stay hidden even though this form is never shown.
    EXPECT_FALSE(form.panels().Rct_soob->isVisibleTo(&form));
}

TEST(TForm1Startup, ActionButtonsFollowWhetherTheDayBaseExists)
{
    WorkFolder work;
    {
        TForm1 form(testDeployment(), work.path());
        // Without a day base for tomorrow only actions 1 and 2 are offered. The expected group box
        // widths step by 50 per shown action: 118 for two, 168 for three, 268 for five.
        EXPECT_EQ(shownActions(form), QList<int>({1, 2}));
        EXPECT_EQ(form.Rct_stolovaya->GroupBox2->width(), 118);
        // Choosing a date whose day exists offers editing it, and back.
        work.makeDayBase(tomorrow.addDays(3));
        // The day base must exist before the date is set, because changing DateEdit1 re-evaluates
        // the buttons at once.
        form.Rct_stolovaya->DateEdit1->setDate(tomorrow.addDays(3));
        EXPECT_EQ(shownActions(form), QList<int>({1, 2, 3}));
        EXPECT_EQ(form.Rct_stolovaya->GroupBox2->width(), 168);
        form.Rct_stolovaya->DateEdit1->setDate(tomorrow);
        EXPECT_EQ(shownActions(form), QList<int>({1, 2}));
    }
    work.makeDayBase(tomorrow);
    TForm1 form(testDeployment(), work.path());
    EXPECT_EQ(shownActions(form), QList<int>({1, 2, 3}));
    EXPECT_EQ(form.Rct_stolovaya->GroupBox2->width(), 168);
    EXPECT_EQ(form.Rct_stolovaya->SB(3)->toolTip(), "Редактировать данные на указанный день");
}

TEST(TForm1Startup, EntersAndLeavesDayMode)
{
    WorkFolder work;
    work.addKinds({"Завтрак"});
    work.makeDayBase(tomorrow);
    TForm1 form(testDeployment(), work.path());
    CanteenPage* page = form.Rct_stolovaya;
    form.show();
    ASSERT_TRUE(page->isVisible());
    ASSERT_FALSE(form.panels().Rct_soob->isVisible()) << form.panels().Rct_soob->LabelSoob->text().toStdString();

    // SB(3) switches to the day base of the chosen date: the status text changes, the date editor
    // is locked and only actions 4 to 8 are shown.
    page->SB(3)->click();
    EXPECT_EQ(page->LabelStatRedakt->text(), "РЕДАКТИРОВАНИЕ\nДНЯ");
    EXPECT_EQ(form.base().path(), work.dayBase(tomorrow));
    EXPECT_TRUE(form.isDayMode());
    EXPECT_FALSE(page->DateEdit1->isEnabled());
    EXPECT_EQ(shownActions(form), QList<int>({4, 5, 6, 7, 8}));
    EXPECT_EQ(page->GroupBox2->width(), 268);
    // minimumSizeHint checks that the five-action bar still fits the default width of 1150.
    EXPECT_LE(form.minimumSizeHint().width(), 1150) << "the day's top bar fits the default width";

    // The deletion date shares the handler but leaves the day's buttons alone.
    form.Rct_Nastrojki->DateEdit4->setDate(QDate::currentDate().addDays(-30));
    EXPECT_EQ(shownActions(form), QList<int>({4, 5, 6, 7, 8}));
    EXPECT_FALSE(page->DateEdit1->isEnabled());

    // SB(8) leaves day mode and reopens the common base. Action 3 reappears because tomorrow's day
    // base still exists.
    page->SB(8)->click();
    EXPECT_EQ(page->LabelStatRedakt->text(), "ОБЩАЯ\nБАЗА");
    EXPECT_EQ(form.base().path(), work.commonBase());
    EXPECT_FALSE(form.isDayMode());
    EXPECT_TRUE(page->DateEdit1->isEnabled());
    EXPECT_EQ(shownActions(form), QList<int>({1, 2, 3}));
    EXPECT_EQ(page->GroupBox2->width(), 168);
}

TEST(TForm1Startup, KnopPokazHidesEverythingForAnUnknownMode)
{
    WorkFolder work;
    TForm1 form(testDeployment(), work.path());
    // 0 is not a mode KnopPokaz knows, so every action is hidden and the date editor disabled.
    form.KnopPokaz(0);
    EXPECT_TRUE(shownActions(form).isEmpty());
    EXPECT_FALSE(form.Rct_stolovaya->DateEdit1->isEnabled());
}

TEST(TForm1Startup, LoadsTheSettingsRowsOfTheOpenedBase)
{
    WorkFolder work;
    // Each tuple is (row, column, value) in the common base's Setting table. Rows 2 to 10 of set_1
    // feed state.settings, and rows 6 to 8 of set_2 feed the three precision values; "7,9" in row
    // 8 yields toch_vesNp 7.
    const QList<std::tuple<int, QString, QString>> rows{
        {2, "set_1", "1"},         {3, "set_1", "menu.example.org"},
        {4, "set_1", "8080"},      {5, "set_1", "повар"},
        {6, "set_1", "secret"},    {7, "set_1", "1"},
        {8, "set_1", "0504202"},   {9, "set_1", "0330501"},
        {10, "set_1", "12345678"}, {6, "set_2", "1"},
        {7, "set_2", "4"},         {8, "set_2", "7,9"}};
    for (const auto& [row, column, value] : rows)
        work.setSetting(row, column, value);
    work.makeDayBase(tomorrow);
    // The day base gets its own port "80,5" and precision "17". After the switch the port text is
    // kept as is, while the numeric port becomes 0 and toch_deng falls back to 2.
    work.setSetting(4, "set_1", "80,5", work.dayBase(tomorrow));
    work.setSetting(6, "set_2", "17", work.dayBase(tomorrow));

    TForm1 form(testDeployment(), work.path());
    int loads = 0;
    // Connected after construction, so only the load triggered by entering day mode is counted.
    QObject::connect(&form, &TForm1::settingsLoaded, [&loads] { ++loads; });
    const AppState& state = form.state();
    EXPECT_TRUE(state.settings.useServer);
    EXPECT_EQ(state.settings.serverAddress, "menu.example.org");
    EXPECT_EQ(state.settings.serverPortText, "8080");
    EXPECT_EQ(state.settings.serverPort, 8080);
    EXPECT_EQ(state.settings.serverLogin, "повар");
    EXPECT_EQ(state.settings.serverPassword, "secret");
    EXPECT_TRUE(state.settings.insertLogo);
    EXPECT_EQ(state.settings.okudRequisition, "0504202");
    EXPECT_EQ(state.settings.okudCard, "0330501");
    EXPECT_EQ(state.settings.okpo, "12345678");
    EXPECT_EQ(state.toch_deng, 1);
    EXPECT_EQ(state.toch_ves1p, 4);
    EXPECT_EQ(state.toch_vesNp, 7);

    // The day base carries its own rows; unusable values fall back to safe ones.
    form.Rct_stolovaya->SB(3)->click();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(state.settings.serverPortText, "80,5");
    EXPECT_EQ(state.settings.serverPort, 0);
    EXPECT_EQ(state.toch_deng, 2);
}

TEST(TForm1Startup, PendingRecalculationRunsOnceAfterASecond)
{
    WorkFolder work;
    // Row 1 of set_1 at "1" marks a recalculation as pending at startup.
    work.setSetting(1, "set_1", "1");
    TForm1 form(testDeployment(), work.path());
    // The constructor starts the one-second Timer2 and keeps the pages disabled until it fires.
    EXPECT_TRUE(form.Timer2->isActive());
    EXPECT_EQ(form.Timer2->interval(), 1000);
    EXPECT_FALSE(form.Rct_stolovaya->isEnabled());
    EXPECT_FALSE(form.Rct_Osn_menu->isEnabled());

    // Waits up to 3 s for the timer's work. Afterwards the timer is stopped and the flag is
    // written back as "0", so a second form starts enabled without the timer.
    EXPECT_TRUE(QTest::qWaitFor([&form] { return form.Rct_stolovaya->isEnabled(); }, 3000));
    EXPECT_FALSE(form.Timer2->isActive());
    EXPECT_TRUE(form.Rct_Osn_menu->isEnabled());
    EXPECT_EQ(work.setting(1, "set_1"), "0");

    TForm1 again(testDeployment(), work.path());
    EXPECT_FALSE(again.Timer2->isActive());
    EXPECT_TRUE(again.Rct_stolovaya->isEnabled());
}

TEST(TForm1Startup, AnUnopenableBaseIsReportedInTheInformationPanel)
{
    WorkFolder work;
    // The common base is replaced by 4096 bytes of 'x', a file that cannot be opened as a base.
    QFile::remove(work.commonBase());
    QFile garbage(work.commonBase());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();

    TForm1 form(testDeployment(), work.path());
    form.show();
    // The failure is reported in Rct_soob with the base path, not in an errorBox, and the canteen
    // page stays hidden.
    EXPECT_TRUE(form.panels().Rct_soob->isVisible());
    EXPECT_TRUE(form.panels().Rct_soob->LabelSoob->text().contains(work.commonBase()));
    EXPECT_FALSE(form.Rct_stolovaya->isVisible());
    EXPECT_EQ(form.findChild<QWidget*>("errorBox"), nullptr);
}

TEST(TForm1Startup, AMissingCommonBaseIsCreatedEmpty)
{
    // The base is created before any TForm1 exists, so the application object has to be ensured
    // here.
    ensureApplication();
    QTemporaryDir dir;
    createCommonBaseIfMissing(dir.path(), testDeployment().password);
    ASSERT_TRUE(QFileInfo(store::basePath(dir.path())).isFile());
    TForm1 form(testDeployment(), dir.path());
    form.show();
    EXPECT_FALSE(form.panels().Rct_soob->isVisible());
    // A freshly created base holds 10 rows in Setting.
    EXPECT_EQ(store::KolStrokTabl(form.base(), "Setting"), 10);
    // An existing base is left as it is.
    WorkFolder work;
    work.addKinds({"Обед"});
    // Called on a folder whose base already has a kind; that kind is still chosen afterwards, so
    // the existing base was not replaced.
    createCommonBaseIfMissing(work.path(), testDeployment().password);
    TForm1 other(testDeployment(), work.path());
    EXPECT_EQ(other.state().razd, "Обед");
}

} // namespace
