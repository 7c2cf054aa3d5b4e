#pragma once

#include "documents/Cards.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

struct AppState;
class CanteenPage;
class Panels;
class PrintPreview;
class PrintWindow;
class QAction;
class QMenu;

namespace store {
class Base;
}

// The day's documents of the canteen page: writing the set of the current kind, showing its
// documents for printing, opening their folders and the dishes' calculation cards. It drives the page's action buttons;
// the window hands it the two things only it knows how to do.
class DocumentsController : public QObject
{
    Q_OBJECT
public:
    struct Window
    {
        // PereschetBas with its progress shown, then the shown grids reloaded.
        std::function<void(const QString& code, const QString& kind)> recalculate;
        // The product ids of the requisition grid, freshly loaded, in its order.
        std::function<QStringList()> requisitionProductIds;
    };

    DocumentsController(store::Base& base, AppState& state, Panels& panels, CanteenPage& page, Window window,
                        QObject* parent = nullptr);
    ~DocumentsController() override;

    void SB4Click(); // "Создать печатную форму"
    void SB5Click(); // "Печатать"
    // The print items: "Требование-накладная", the sections of the current kind, "Меню".
    void setPrintItems(const QStringList& items);
    void MenuPrint(const QString& caption); // an item of "Печатать"
    void MenuItem19Click(); // "меню"
    void MenuItem27Click(); // "файлы Excel"
    void MenuItem20Click(); // "калькуляция"
    // "Калькуляционная карточка" of the dish list.
    void MenuItem23Click(); // "Выделенного блюда"
    void MenuItem24Click(); // "Всех отмеченных"
    void MenuItem25Click(); // "Всех блюд"

    QMenu* PMPrint;
    QMenu* MenuItem18; // "Открыть папку с ..."
    QAction* MenuItem19;
    QAction* MenuItem27;
    QAction* MenuItem20;
    QMenu* MenuItem21; // "Печатать"

private:
    QString dateText() const;
    void buildPrintMenu();
    void openFolder(const QString& path);
    void connectCards();
    documents::CardSetting cardSetting() const;
    QList<documents::CardDish> shownDishes() const;
    QList<documents::CardProductRow> shownProducts() const;
    void writeCards(bool onlyMarked);

    store::Base& m_base;
    AppState& m_state;
    Panels& m_panels;
    CanteenPage& m_page;
    Window m_window;
    // Made on the first document shown: the browser engine starts only when it is needed.
    std::unique_ptr<PrintWindow> m_form;
    std::unique_ptr<PrintPreview> m_preview;
};
