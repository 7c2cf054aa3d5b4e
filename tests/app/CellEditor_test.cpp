/*
 * Tests the in-place cell editor of the canteen window on the demo canteen. The tests drive it
 * with mouse and key events and check both what the grids show and what the base stores. Each test
 * builds a fresh demo folder, opens a window on it and keeps a second connection to the common
 * base for reading back stored values. The type helper double-clicks a cell, replaces the editor's
 * text and sends a finishing key, so every edit takes the same path a user's edit takes. The
 * constants give requisition grid columns by position.
 */
#include "CanteenFixture.h"
#include "app/canteen/CellEditor.h"
#include "calc/DishCalc.h"
#include "numbers/NumberText.h"
#include "menu/MenuStructure.h"
#include "store/Invariants.h"
#include "store/Naming.h"

#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Positions in the requisition grid model; column 0 is not listed because it holds the row id that
// stored() uses as the record key.
constexpr int nameColumn = 2;
constexpr int requestedColumn = 4;
constexpr int priceColumn = 6;
constexpr int sumColumn = 7;
constexpr int cardColumn = 8;
constexpr int markupColumn = 9;

// The demo canteen on its breakfast requisition, kind number 1.
class CellEditorTest : public ::testing::Test
{
protected:
    // Members start in declaration order, work before form and base, so the demo folder exists
    // before the window and the second connection open it.
    CellEditorTest() : form(openForm(work)), base(work.open()) {}

    QTableView* nakl() const { return form->Rct_stolovaya->Rct_Treb_nakl->SGNakl; }
    CellEditor* editor() const { return form->canteenController().EditNaklRedakt; }
    GridModel* model() const { return form->canteenController().naklModel(); }

    // Sends press, release, double-click and release to the viewport, the sequence of a real
    // double click, after scrolling so the cell's rectangle lies inside the viewport and its
    // centre hits the cell.
    void doubleClick(QTableView* grid, int row, int column)
    {
        const QModelIndex index = grid->model()->index(row, column);
        grid->scrollTo(index);
        const QPointF at = grid->visualRect(index).center();
        QWidget* viewport = grid->viewport();
        const QPointF global = viewport->mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            // Presses and the double click carry the left button as held; releases carry no held
            // button, as the mouse state is after letting go.
            const bool up = type == QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, global, Qt::LeftButton, up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    // Opens the editor on a cell of the requisition grid, types and presses a key.
    void type(int row, int column, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        doubleClick(nakl(), row, column);
        ASSERT_TRUE(editor()->isVisible());
        // Selecting everything first makes the typed text replace the cell's text instead of
        // adding to it.
        editor()->selectAll();
        typeInto(text);
        QTest::keyClick(editor(), key);
    }

    // Key clicks for plain Latin text; other text arrives as a whole, as an input method gives it.
    void typeInto(const QString& text)
    {
        // Key clicks only map cleanly for ASCII characters, so "A-1" is typed key by key while
        // "последний" is inserted in one piece.
        bool latin = true;
        for (QChar c : text)
            latin = latin && c.unicode() < 0x80;
        if (latin)
            QTest::keyClicks(editor(), text);
        else
            editor()->insert(text);
    }

    // Looks the record up by the id in column 0 of the requisition row, so the same row index can
    // read other tables keyed by that id, such as GB_obr or a weight table.
    QString stored(const QString& column, int row, const QString& table = QStringLiteral("Nakladnaya"))
    {
        return store::SchitDan(*base, column, table, model()->raw(row, 0), 0);
    }

    // Display text can differ from the stored text: a markup stored as 12,5 shows as 13 and a
    // price of 100,5 shows as 100,50.
    QString shown(int row, int column) const
    {
        return model()->data(model()->index(row, column), Qt::DisplayRole).toString();
    }

    DemoFolder work;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<store::Base> base;
};

// On the editable columns the editor opens over the cell with the shown text fully selected, and
// only columns 1 and 2 align left; requested, 5 and sum never open it, and a click on another cell
// closes it.
TEST_F(CellEditorTest, OpensOnlyOnTypedColumnsOverTheCell)
{
    for (int column : {1, 2, 3, priceColumn, cardColumn, markupColumn}) {
        doubleClick(nakl(), 2, column);
        EXPECT_TRUE(editor()->isVisible()) << column;
        EXPECT_EQ(editor()->NaklRed_x, column);
        EXPECT_EQ(editor()->NaklRed_y, 2);
        EXPECT_EQ(editor()->text(), shown(2, column));
        EXPECT_EQ(editor()->selectedText(), editor()->text());
        EXPECT_TRUE(editor()->geometry().contains(nakl()->visualRect(model()->index(2, column)).center()));
        EXPECT_EQ(bool(editor()->alignment() & Qt::AlignLeft), column == 1 || column == 2) << column;
    }
    for (int column : {requestedColumn, 5, sumColumn}) {
        doubleClick(nakl(), 2, column);
        EXPECT_FALSE(editor()->isVisible()) << column;
    }
    doubleClick(nakl(), 2, priceColumn);
    QTest::mouseClick(nakl()->viewport(), Qt::LeftButton, {}, nakl()->visualRect(model()->index(4, 2)).center());
    EXPECT_FALSE(editor()->isVisible());
}

// Enter saves and moves one row down with the editor still open; Down and Up move without saving;
// Escape closes and saves nothing. Up on row 0 closes the editor, and Enter on the last row saves,
// closes and leaves the grid's current row there.
TEST_F(CellEditorTest, EnterSavesAndMovesDownArrowsMoveWithoutSavingEscapeDiscards)
{
    const QString before1 = stored("№", 1);
    const QString before2 = stored("№", 2);
    type(0, 1, "A-1");
    EXPECT_EQ(stored("№", 0), "A-1");
    EXPECT_EQ(shown(0, 1), "A-1");
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->NaklRed_y, 1);

    typeInto("typed");
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(stored("№", 1), before1);
    EXPECT_EQ(editor()->NaklRed_y, 2);
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(editor()->NaklRed_y, 1);
    typeInto("typed");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(stored("№", 1), before1);
    EXPECT_EQ(stored("№", 2), before2);

    // Up on the first row and Enter on the last close the editor; Enter still saves.
    type(0, 1, "x", Qt::Key_Up);
    EXPECT_FALSE(editor()->isVisible());
    const int last = model()->rowCount() - 1;
    type(last, 1, "последний");
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(stored("№", last), "последний");
    EXPECT_EQ(nakl()->currentIndex().row(), last);
}

TEST_F(CellEditorTest, MovingDownScrollsTheNextRowIntoView)
{
    // Divides the viewport height by 23 pixels per row to count the rows that fit; the assert
    // makes sure there are enough rows to move past the visible part.
    const int visibleRows = nakl()->viewport()->height() / 23;
    ASSERT_LT(visibleRows + 2, model()->rowCount());
    doubleClick(nakl(), 0, 1);
    for (int i = 0; i < visibleRows + 1; ++i)
        QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->NaklRed_y, visibleRows + 1);
    // After moving past the visible rows the grid has scrolled, and the editor has followed its
    // row, staying inside the viewport.
    EXPECT_GT(nakl()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(nakl()->viewport()->rect().contains(editor()->geometry().center()));
    // Scrolling the grid by hand leaves the cell: the editor goes.
    nakl()->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(editor()->isVisible());
}

// Changes to markup and price on the milk row must reach the requisition, its total label and the
// markup prices in the breakfast weight tables.
TEST_F(CellEditorTest, APriceRecomputesTheSumTheTotalAndThePricesWithMarkup)
{
    const int milk = model()->findRow(nameColumn, "Молоко 3,2%");
    ASSERT_GE(milk, 0);
    // A nonzero requested quantity keeps the expected sum from being zero whatever the price.
    ASSERT_NE(numbers::numberValue(model()->raw(milk, requestedColumn)), 0.0);

    // The markup is stored as typed but shown rounded, 12,5 as 13.
    type(milk, markupColumn, "12,5");
    EXPECT_EQ(stored("Наценка_num_1", milk), "12,5");
    EXPECT_EQ(shown(milk, markupColumn), "13");
    // A dot typed as the decimal sign is stored with a comma, "100.5" as "100,5".
    type(milk, priceColumn, "100.5");
    EXPECT_EQ(stored("Цена_num_1", milk), "100,5");
    EXPECT_EQ(shown(milk, priceColumn), "100,50");
    const QString sum = numbers::multiplyTexts(model()->raw(milk, requestedColumn), "100,5");
    EXPECT_EQ(stored("Сумма_num_1", milk), sum);
    EXPECT_EQ(model()->raw(milk, sumColumn), sum);
    EXPECT_EQ(form->Rct_stolovaya->Rct_Treb_nakl->LabItogo->text(),
              calc::Itogo(*base, "Nakladnaya", "Сумма_num_1", 0, 2));
    // Every breakfast section gets price times one plus the markup: 100,5 × 1,125 = 113,0625.
    for (const QString& section : menu::sectionNames(*base, "Завтрак"))
        EXPECT_EQ(stored("Цена с наценкой", milk, store::weightTable("Завтрак", section)), "113,0625")
            << section.toStdString();
    // Lunch keeps its own price.
    EXPECT_EQ(stored("Цена с наценкой", milk, store::weightTable("Обед", "Салаты")), "78");

    // Text that is not a number is stored as "0" and shows as an empty cell.
    type(milk, markupColumn, "abc");
    EXPECT_EQ(stored("Наценка_num_1", milk), "0");
    EXPECT_EQ(shown(milk, markupColumn), "");
}

// A card number typed as "0042" is kept as 42 in the card columns of both kind 1 and kind 2.
TEST_F(CellEditorTest, ACardNumberHoldsForEveryKind)
{
    type(3, cardColumn, "0042");
    EXPECT_EQ(shown(3, cardColumn), "42");
    for (const char* column : {"НомерКарт_num_1", "НомерКарт_num_2"})
        EXPECT_EQ(stored(column, 3), "42") << column;
}

// The new name must reach the requisition, GB_obr and the weight table of every section under the
// same row id, with the base's invariants still holding.
TEST_F(CellEditorTest, ARenamedProductIsRenamedEverywhere)
{
    const int milk = model()->findRow(nameColumn, "Молоко 3,2%");
    type(milk, nameColumn, "Молоко 2,5% 'Домик'");
    EXPECT_EQ(shown(milk, nameColumn), "Молоко 2,5% 'Домик'");
    EXPECT_EQ(stored("Материальные ценности", milk), "Молоко 2,5% 'Домик'");
    EXPECT_EQ(stored("Продукт", milk, "GB_obr"), "Молоко 2,5% 'Домик'");
    for (const menu::SectionRef& ref : menu::allSections(*base))
        EXPECT_EQ(stored("Продукт", milk, store::weightTable(ref.kind, ref.section)), "Молоко 2,5% 'Домик'");
    EXPECT_EQ(store::checkInvariants(*base), QStringList());
}

TEST_F(CellEditorTest, AWeightOfOnePortionRecomputesItsRowAndTheDishPrice)
{
    showDishBase(*form);
    DishBaseArea* area = form->Rct_stolovaya->Rct_Basa_blud;
    GridModel* gram = form->canteenController().gramModel();
    // The first dish of "Каши" is chosen in the demo.
    ASSERT_EQ(area->Lab_chek_blud->text(), "1");
    const int row = gram->findRow(1, "Крупа манная");
    ASSERT_GE(row, 0);
    const QString dish = form->canteenController().currentDishId();
    const QString table = store::weightTable("Завтрак", "Каши");

    // In the dish base weight grid, column 2 does not open the editor but column 3 does.
    doubleClick(area->SGGramBlud, row, 2);
    EXPECT_FALSE(editor()->isVisible());
    doubleClick(area->SGGramBlud, row, 3);
    ASSERT_TRUE(editor()->isVisible());
    QTest::keyClicks(editor(), "0.05");
    QTest::keyClick(editor(), Qt::Key_Return);

    const QString id = gram->raw(row, 0);
    // The weight goes into the column named by the dish id plus "_num_1", with a comma decimal,
    // and the row's quantity and sum cells match what the weight table now stores.
    EXPECT_EQ(store::SchitDan(*base, dish + "_num_1", table, id, 0), "0,05");
    EXPECT_EQ(gram->raw(row, 3), "0,05");
    EXPECT_EQ(gram->raw(row, 4), "6");
    EXPECT_EQ(gram->raw(row, 5), store::SchitDan(*base, "Кол-во продуктов", table, id, 0));
    EXPECT_EQ(gram->raw(row, 6), store::SchitDan(*base, "Сумма", table, id, 0));
    const QString price = store::SchitDan(*base, "Цена 1 п", store::dishTable("Завтрак", "Каши"), dish, 0);
    EXPECT_EQ(area->Label31->text(), numbers::VivodDan(price, 2, 0));
    EXPECT_EQ(area->Label79->text(),
              calc::Itogo(*base, store::dishTable("Завтрак", "Каши"), "Цена 1 п", 1, 2) + " руб.");
    // Enter in this grid also moves the editor one row down.
    EXPECT_EQ(editor()->NaklRed_y, row + 1);
}

} // namespace
