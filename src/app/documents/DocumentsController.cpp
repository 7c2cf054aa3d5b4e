/*
 * Handles the documents of the canteen page. SB4 recalculates and writes the day's menu documents.
 * SB5 pops up PMPrint, whose items open the day's folders or show a formed menu page in a print
 * preview. The dish-base menu items write cost cards. Every path and setting is built at click
 * time from m_state and DateEdit1's date, so it follows the current choice. The print items are
 * rebuilt by setPrintItems, and the preview window is created on first use.
 */
#include "app/documents/DocumentsController.h"

#include "app/AppState.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/grids/GridModel.h"
#include "app/panels/Panels.h"
#include "app/print/PrintPreview.h"
#include "app/print/PrintWindow.h"
#include "calc/Recalculation.h"
#include "documents/DayDocuments.h"
#include "documents/DaySet.h"
#include "documents/Paths.h"
#include "store/Error.h"
#include "store/Files.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <QUrl>

DocumentsController::DocumentsController(store::Base& base, AppState& state, Panels& panels, CanteenPage& page,
                                         Window window, QObject* parent)
    : QObject(parent), m_base(base), m_state(state), m_panels(panels), m_page(page), m_window(std::move(window))
{
    // The print menu is built first, because setPrintItems and SB5Click use its submenus.
    buildPrintMenu();
    connect(m_page.SB(4), &QToolButton::clicked, this, m_panels.slot(this, &DocumentsController::SB4Click));
    connect(m_page.SB(5), &QToolButton::clicked, this, m_panels.slot(this, &DocumentsController::SB5Click));
    connectCards();
}

// The destructor is defined here, where PrintWindow and PrintPreview are complete types, so their
// unique_ptr members can be destroyed.
DocumentsController::~DocumentsController() = default;

void DocumentsController::buildPrintMenu()
{
    PMPrint = new QMenu(&m_page);
    PMPrint->setObjectName(QStringLiteral("PMPrint"));
    // MenuItem18 is a submenu, not an action; the three folder actions go inside it.
    MenuItem18 = PMPrint->addMenu(QStringLiteral("Открыть папку с ..."));
    MenuItem18->setObjectName(QStringLiteral("MenuItem18"));
    // Adds a named action to the folder submenu and connects it to handler through m_panels.slot.
    const auto folderItem = [this](const char* name, const QString& text, void (DocumentsController::*handler)()) {
        QAction* action = MenuItem18->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, m_panels.slot(this, handler));
        return action;
    };
    MenuItem19 = folderItem("MenuItem19", QStringLiteral("меню"), &DocumentsController::MenuItem19Click);
    MenuItem27 = folderItem("MenuItem27", QStringLiteral("файлы Excel"), &DocumentsController::MenuItem27Click);
    MenuItem20 = folderItem("MenuItem20", QStringLiteral("калькуляция"), &DocumentsController::MenuItem20Click);
    MenuItem21 = PMPrint->addMenu(QStringLiteral("Печатать"));
    MenuItem21->setObjectName(QStringLiteral("MenuItem21"));
}

void DocumentsController::setPrintItems(const QStringList& items)
{
    // clear() empties the submenu first, so repeated calls replace the items instead of adding to
    // them.
    MenuItem21->clear();
    for (const QString& caption : items) {
        QAction* action = MenuItem21->addAction(caption);
        connect(action, &QAction::triggered, this,
                [this, action] { m_panels.guarded([this, action] { MenuPrint(action->text()); }); });
    }
}

void DocumentsController::SB5Click()
{
    QToolButton* button = m_page.SB(5);
    // Mapping (0, height) puts the menu's top-left corner at the button's bottom-left corner.
    PMPrint->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void DocumentsController::MenuPrint(const QString& caption)
{
    // The menu may have marked a shortcut letter with "&"; the file is named without it.
    const QString name = QString(caption).remove(QLatin1Char('&'));
    // For example, a caption "&Lunch" looks for Lunch.html in the menu folder of the date, work
    // folder and razd.
    const QString path = QDir(documents::menuFolder(m_state.adr, dateText(), m_state.razd)).filePath(name + QStringLiteral(".html"));
    // A missing file means the menu for this date has not been formed, so the preview is not
    // opened.
    if (!QFile::exists(path)) {
        m_panels.Rct_SoobPokaz(QStringLiteral("Вы не сформировали меню"));
        return;
    }
    // The form and the preview are created once and then reused. m_form comes first, because the
    // preview takes its pointer.
    if (!m_preview) {
        m_form = std::make_unique<PrintWindow>();
        m_preview = std::make_unique<PrintPreview>(m_form.get());
    }
    m_preview->showDocument(path, name);
}

void DocumentsController::openFolder(const QString& path)
{
    // A missing folder is reported with its native path instead of being opened. A failed openUrl
    // is reported the same way.
    if (!QDir(path).exists()) {
        m_panels.Rct_SoobPokaz(QStringLiteral("Папки %1 еще нет.\rОна появится, когда будут созданы документы.")
                                   .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        m_panels.Rct_SoobPokaz(QStringLiteral("Не удалось открыть папку %1.\rОткройте ее в файловом менеджере.")
                                   .arg(QDir::toNativeSeparators(path)));
}

void DocumentsController::MenuItem19Click()
{
    openFolder(documents::menuFolder(m_state.adr, dateText(), m_state.razd));
}

void DocumentsController::MenuItem27Click()
{
    openFolder(documents::spreadsheetFolder(m_state.adr, dateText()));
}

void DocumentsController::MenuItem20Click()
{
    openFolder(documents::cardFolder(m_state.adr, dateText(), m_state.razd, m_state.podrazd));
}

QString DocumentsController::dateText() const
{
    // The date text from store::dateText is part of every folder and file path built here.
    return store::dateText(m_page.DateEdit1->date());
}

void DocumentsController::SB4Click()
{
    const QString date = dateText();
    // Only the answer "Да" goes on to form the menu.
    if (m_panels.Dial(QStringLiteral("Создать меню на %1?\rРанее созданное меню на эту дату будет удалено.\rПродолжить?")
                          .arg(date)) != QStringLiteral("Да"))
        return;
    // Recalculation runs before the product ids and the day's data are read, so both reflect the
    // recalculated values.
    m_window.recalculate(calc::recalculation::documents, m_state.razd);
    const QStringList productIds = m_window.requisitionProductIds();
    // This read is outside the try, so only errors thrown while writing are caught below.
    const documents::DayDocuments day =
        documents::readDayDocuments(m_base, m_state.adr, date, m_state.razd, m_state.id_rzd);
    try {
        m_panels.runWithProgress([this, &day, &productIds](const calc::RecalculationProgress& progress) {
            documents::writeDaySet(m_base, day, productIds, progress);
        });
    } catch (const EngineError& error) {
        // The documents written before the failure stay; the panel says which one failed.
        m_panels.Rct_SoobPokaz(QStringLiteral("Меню не сформировано.\r%1").arg(error.text()));
        return;
    }
    m_panels.Rct_SoobPokaz(QStringLiteral("Меню сформировано"));
}

void DocumentsController::connectCards()
{
    DishBaseArea* area = m_page.Rct_Basa_blud;
    const auto connectItem = [this](QAction* item, void (DocumentsController::*handler)()) {
        // Each card item is enabled as it is connected.
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, m_panels.slot(this, handler));
    };
    connectItem(area->MenuItem23, &DocumentsController::MenuItem23Click);
    connectItem(area->MenuItem24, &DocumentsController::MenuItem24Click);
    connectItem(area->MenuItem25, &DocumentsController::MenuItem25Click);
}

documents::CardSetting DocumentsController::cardSetting() const
{
    documents::CardSetting setting;
    setting.workFolder = m_state.adr;
    setting.date = dateText();
    setting.kind = m_state.razd;
    setting.section = m_state.podrazd;
    // toLongLong gives 0 when id_rzd is not a number.
    setting.kindId = m_state.id_rzd.toLongLong();
    setting.organisation = m_state.organizac;
    setting.okud = m_state.settings.okudCard;
    setting.precision = {m_state.toch_deng, m_state.toch_ves1p, m_state.toch_vesNp};
    // The time is a function called when a card asks for it, so it shows the time of writing, not
    // of building the setting.
    setting.time = [] { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); };
    return setting;
}

QList<documents::CardDish> DocumentsController::shownDishes() const
{
    const GridModel* model = m_page.Rct_Basa_blud->bludModel;
    // Columns are looked up by their model name, while the dish id is read by position from column
    // 0.
    const auto cell = [model](int row, const char* column) {
        return model->raw(row, model->columnOf(QString::fromUtf8(column)));
    };
    QList<documents::CardDish> dishes;
    // There is one CardDish per model row, in the grid's row order.
    for (int row = 0; row < model->rowCount(); ++row)
        dishes << documents::CardDish{model->raw(row, 0), cell(row, "Выбор"),   cell(row, "Название"),
                                      cell(row, "Цена 1 п"), cell(row, "Порций"), cell(row, "Номер блюда")};
    return dishes;
}

QList<documents::CardProductRow> DocumentsController::shownProducts() const
{
    const GridModel* model = m_page.Rct_Basa_blud->gramModel;
    QList<documents::CardProductRow> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << documents::CardProductRow{model->raw(row, 0), model->raw(row, 1)};
    return rows;
}

void DocumentsController::MenuItem23Click()
{
    const QModelIndex current = m_page.Rct_Basa_blud->SGBludSpis->currentIndex();
    const QList<documents::CardDish> dishes = shownDishes();
    std::optional<documents::CardDish> dish;
    // With no valid current row, or one past the end of the list, dish stays empty and the card
    // function gets std::nullopt.
    if (current.isValid() && current.row() < dishes.size())
        dish = dishes.at(current.row());
    m_panels.Rct_SoobPokaz(documents::cardForSelectedDish(m_base, cardSetting(), dish, shownProducts()));
}

void DocumentsController::writeCards(bool onlyMarked)
{
    const QString message = documents::cardsForDishes(m_base, cardSetting(), shownDishes(), onlyMarked, shownProducts());
    // An empty result shows no message.
    if (!message.isEmpty())
        m_panels.Rct_SoobPokaz(message);
}

void DocumentsController::MenuItem24Click()
{
    // true restricts the cards to the marked dishes.
    writeCards(true);
}

void DocumentsController::MenuItem25Click()
{
    // false writes cards for every shown dish.
    writeCards(false);
}
