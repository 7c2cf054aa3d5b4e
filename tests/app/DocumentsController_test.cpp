/*
 * Tests the documents actions in day mode on the demo canteen: forming a kind's print set, print
 * items that follow the sections, refusing documents not yet formed, opening folders, and dish
 * cards. FolderCatcher takes over file URLs while it lives, so folder openings are recorded
 * instead of reaching the desktop. The fixture makes tomorrow's day base before the window opens,
 * then presses the page's third button, after which the tests expect day mode. Answers is created
 * last and replies to the window's question.
 */
#include "CanteenFixture.h"
#include "QuestionAnswer.h"
#include "app/canteen/CanteenController.h"
#include "app/documents/DocumentsController.h"
#include "app/panels/InfoPanel.h"
#include "documents/Paths.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

// Receives the folders the window asks the desktop to open.
class FolderCatcher : public QObject
{
    Q_OBJECT
public:
    // QDesktopServices calls the handler's method by the name "open", so that method must be
    // invocable; the moc include at the end gives this class its meta-object.
    FolderCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FolderCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    Q_INVOKABLE void open(const QUrl& url) { opened << url.toLocalFile(); }
    QStringList opened;
};

namespace {

// The demo canteen in day mode for tomorrow.
class DayDocumentsWindow : public ::testing::Test
{
protected:
    DayDocumentsWindow()
    {
        work.makeDayBase(tomorrow);
        form = openForm(work);
        page()->SB(3)->click();
        answers = std::make_unique<Answers>(form->panels());
    }

    DocumentsController* documents() const { return form->findChild<DocumentsController*>(); }
    QStringList printCaptions() const
    {
        QStringList captions;
        for (QAction* action : documents()->MenuItem21->actions())
            captions << action->text();
        return captions;
    }
    QAction* printItem(const QString& caption) const
    {
        for (QAction* action : documents()->MenuItem21->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
    CanteenPage* page() const { return form->Rct_stolovaya; }
    QString date() const { return store::dateText(tomorrow); }
    QString kind() const { return page()->ComboBoxRazdel->currentText(); }
    // Document paths are built from the work path with a trailing slash, the form the documents
    // functions are given throughout.
    QDir menuFolder() const { return QDir(documents::menuFolder(work.path() + '/', date(), kind())); }
    QStringList sections() const
    {
        QStringList names;
        for (int i = 0; i < page()->ComboBoxPodRazdel->count(); ++i)
            names << page()->ComboBoxPodRazdel->itemText(i);
        return names;
    }
    QString message() const
    {
        if (auto* box = form->findChild<QMessageBox*>(QStringLiteral("errorBox")))
            return "error box: " + box->text();
        return form->panels().Rct_soob->isVisible() ? form->panels().Rct_soob->LabelSoob->text() : QString();
    }
    void dismiss() { form->panels().Rct_soob->ButtonSoob->click(); }
    bool areasEnabled() const { return page()->isEnabled() && form->Rct_Osn_menu->isEnabled(); }
    QString question() const
    {
        // The question uses \r line breaks and must match the window's text character for
        // character.
        return "Создать меню на " + date() + "?\rРанее созданное меню на эту дату будет удалено.\rПродолжить?";
    }

    // tomorrow is declared before work and form, so the constructor can already use it for the day
    // base.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    DemoFolder work;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<Answers> answers;
};

TEST_F(DayDocumentsWindow, CreatingThePrintFormWritesTheWholeSetOfTheKind)
{
    ASSERT_TRUE(form->isDayMode());
    ASSERT_FALSE(sections().isEmpty());
    answers->next(true);
    page()->SB(4)->click();
    EXPECT_EQ(answers->last(), question());
    EXPECT_EQ(message(), "Меню сформировано");
    // The full set is the requisition, the menu and one file per section of the kind, plus the
    // spreadsheet.
    QStringList expected{"Требование-накладная.html", "Меню.html"};
    for (const QString& section : sections())
        expected << section + ".html";
    for (const QString& file : expected)
        EXPECT_TRUE(menuFolder().exists(file)) << file.toStdString();
    EXPECT_TRUE(QFile::exists(documents::spreadsheetPath(work.path() + '/', date(), kind())));
    dismiss();
    EXPECT_TRUE(areasEnabled());
}

TEST_F(DayDocumentsWindow, AnsweringNoWritesNothing)
{
    answers->next(false);
    page()->SB(4)->click();
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(menuFolder().exists());
    EXPECT_TRUE(areasEnabled());
}

TEST_F(DayDocumentsWindow, AFileThatCannotBeWrittenIsNamedAndTheWindowComesBack)
{
    // A folder where the menu document should be: writing it fails after the others.
    ASSERT_TRUE(menuFolder().mkpath(QStringLiteral("Меню.html")));
    answers->next(true);
    page()->SB(4)->click();
    EXPECT_TRUE(message().startsWith("Меню не сформировано.\r")) << message().toStdString();
    EXPECT_TRUE(message().contains("Меню.html")) << message().toStdString();
    EXPECT_TRUE(menuFolder().exists("Требование-накладная.html"));
    dismiss();
    EXPECT_TRUE(areasEnabled());
}

TEST_F(DayDocumentsWindow, ThePrintItemsFollowTheSectionsOfTheKind)
{
    // The print items are the requisition, then the kind's sections, then the menu, and they
    // change along with the kind.
    EXPECT_EQ(printCaptions(), QStringList{"Требование-накладная"} + sections() + QStringList{"Меню"});
    ASSERT_GT(page()->ComboBoxRazdel->count(), 1);
    page()->ComboBoxRazdel->setCurrentIndex(1);
    EXPECT_EQ(printCaptions(), QStringList{"Требование-накладная"} + sections() + QStringList{"Меню"});
    EXPECT_EQ(printCaptions(), form->canteenController().printItems());
}

TEST_F(DayDocumentsWindow, ADocumentNotMadeYetIsNotShown)
{
    // Each document item refuses with the same message until the menu is formed.
    for (const QString& caption : {QString("Требование-накладная"), sections().first(), QString("Меню")}) {
        printItem(caption)->trigger();
        EXPECT_EQ(message(), "Вы не сформировали меню") << caption.toStdString();
        dismiss();
    }
    EXPECT_TRUE(areasEnabled());
}

TEST_F(DayDocumentsWindow, TheFoldersOpenOnceTheyExist)
{
    FolderCatcher desktop;
    const QString folder = work.path() + '/';
    struct Case
    {
        QAction* item;
        QString folder;
    };
    const QList<Case> cases{
        {documents()->MenuItem19, documents::menuFolder(folder, date(), kind())},
        {documents()->MenuItem27, documents::spreadsheetFolder(folder, date())},
        {documents()->MenuItem20, documents::cardFolder(folder, date(), kind(), page()->ComboBoxPodRazdel->currentText())},
    };
    // Each item first reports that its folder does not exist yet; once the folder is made it opens
    // through the handler, three openings in all.
    for (const Case& c : cases) {
        c.item->trigger();
        EXPECT_EQ(message(), "Папки " + QDir::toNativeSeparators(c.folder) +
                                 " еще нет.\rОна появится, когда будут созданы документы.");
        dismiss();
        ASSERT_TRUE(QDir().mkpath(c.folder));
        c.item->trigger();
        EXPECT_EQ(message(), "");
        EXPECT_EQ(QDir::cleanPath(desktop.opened.value(desktop.opened.size() - 1)), QDir::cleanPath(c.folder));
    }
    EXPECT_EQ(desktop.opened.size(), 3);
}

// The dish list of the current section, shown with the dish with that row selected (-1: none).
class DayCards : public DayDocumentsWindow
{
protected:
    DayCards() { showDishBase(*form); }

    GridModel* dishes() const { return form->canteenController().bludModel(); }
    QString dishCell(int row, const char* column) const { return dishes()->raw(row, dishes()->columnOf(column)); }
    // Row -1 clears the current index, so no dish is selected.
    void select(int row) const
    {
        QTableView* list = page()->Rct_Basa_blud->SGBludSpis;
        list->setCurrentIndex(row < 0 ? QModelIndex() : dishes()->index(row, 1));
    }
    QString cardPath(int row) const
    {
        return QDir(documents::cardFolder(work.path() + '/', date(), kind(), page()->ComboBoxPodRazdel->currentText()))
            .filePath(documents::cardFileName(dishCell(row, "Название")));
    }
};

// The card item refuses when no dish is selected and writes the selected dish's card file once one
// is.
TEST_F(DayCards, TheSelectedDishGetsItsCard)
{
    DishBaseArea* area = page()->Rct_Basa_blud;
    ASSERT_GT(dishes()->rowCount(), 1);
    EXPECT_TRUE(area->MenuItem23->isEnabled());
    select(-1);
    area->MenuItem23->trigger();
    EXPECT_EQ(message(), "Вы не выбрали блюдо");
    dismiss();

    select(0);
    area->MenuItem23->trigger();
    EXPECT_EQ(message(), "Калькуляционная карточка сфорирована");
    dismiss();
    EXPECT_TRUE(QFile::exists(cardPath(0))) << cardPath(0).toStdString();

    EXPECT_TRUE(areasEnabled());
}

// The all-cards item shows no message and leaves a card file for every dish row.
TEST_F(DayCards, AllDishesWithAPriceGetCardsWithoutAMessage)
{
    DishBaseArea* area = page()->Rct_Basa_blud;
    area->MenuItem25->trigger();
    EXPECT_EQ(message(), "");
    for (int row = 0; row < dishes()->rowCount(); ++row)
        EXPECT_TRUE(QFile::exists(cardPath(row))) << row;

    EXPECT_TRUE(areasEnabled());
}

} // namespace

#include "DocumentsController_test.moc"
