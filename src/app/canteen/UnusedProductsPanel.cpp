/*
 * Builds the floating panel that lists products in a two-column table (a hidden id and a name),
 * with two delete buttons. setProducts replaces the table's contents, and products and product
 * read the rows back as text. selectedRow and removeRow serve the deletions. Users cannot edit
 * cells, so the rows change only through these methods.
 */
#include "app/canteen/UnusedProductsPanel.h"

#include "app/grids/GridLayout.h"
#include "app/panels/TitleCloseButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The id column is hidden, but it is still filled, so each row carries its id for product().
constexpr int idColumn = 0;
constexpr int nameColumn = 1;
constexpr int nameWidth = 350;
} // namespace

UnusedProductsPanel::UnusedProductsPanel(QWidget* parent)
    : FloatingPanel(QStringLiteral("Rct_NeispolzProd"), QStringLiteral("Список неиспользуемых продуктов"),
                    QSize(377, 366), parent)
{
    Image1 = addTitleCloseButton(this, QStringLiteral("Image1"));

    // The table starts with 0 rows and 2 columns.
    SGNeisp = new QTableWidget(0, 2, this);
    SGNeisp->setObjectName(QStringLiteral("SGNeisp"));
    SGNeisp->horizontalHeader()->hide();
    SGNeisp->verticalHeader()->hide();
    // Rows take the shared gridRowHeight.
    SGNeisp->verticalHeader()->setDefaultSectionSize(gridRowHeight);
    SGNeisp->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGNeisp->setSelectionMode(QAbstractItemView::SingleSelection);
    SGNeisp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the horizontal scroll bar off and word wrap off, a name longer than the 350-pixel
    // column is cut off at the column edge.
    SGNeisp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGNeisp->setWordWrap(false);
    SGNeisp->setColumnHidden(idColumn, true);
    SGNeisp->setColumnWidth(nameColumn, nameWidth);

    Button10 = new QPushButton(QStringLiteral("Удалить выделенное"), this);
    Button10->setObjectName(QStringLiteral("Button10"));
    Button11 = new QPushButton(QStringLiteral("Удалить всё"), this);
    Button11->setObjectName(QStringLiteral("Button11"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button10);
    buttons->addWidget(Button11);

    body()->setContentsMargins(6, 6, 6, 6);
    body()->setSpacing(6);
    body()->addWidget(SGNeisp, 1);
    body()->addLayout(buttons);
}

void UnusedProductsPanel::setProducts(const QList<Product>& products)
{
    // clearContents drops the old items. setRowCount then sets the number of rows to the list's
    // size, so an empty list leaves an empty table.
    SGNeisp->clearContents();
    SGNeisp->setRowCount(int(products.size()));
    for (int row = 0; row < products.size(); ++row) {
        // Each row gets two new items, which the table owns.
        SGNeisp->setItem(row, idColumn, new QTableWidgetItem(products[row].id));
        SGNeisp->setItem(row, nameColumn, new QTableWidgetItem(products[row].name));
    }
    SGNeisp->clearSelection();
    // Clearing the selection and setting the current cell to (-1, -1) leaves nothing chosen, so
    // selectedRow gives -1 until the user picks a row.
    SGNeisp->setCurrentCell(-1, -1);
}

QList<UnusedProductsPanel::Product> UnusedProductsPanel::products() const
{
    QList<Product> list;
    for (int row = 0; row < SGNeisp->rowCount(); ++row)
        list.append(product(row));
    return list;
}

int UnusedProductsPanel::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = SGNeisp->selectedRanges();
    // With row selection and single selection there is at most one range, and its top row is the
    // chosen row.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

UnusedProductsPanel::Product UnusedProductsPanel::product(int row) const
{
    // row must be in 0..rowCount()-1 and filled in both columns. setProducts fills both columns
    // for every row it makes.
    return {SGNeisp->item(row, idColumn)->text(), SGNeisp->item(row, nameColumn)->text()};
}

void UnusedProductsPanel::removeRow(int row)
{
    SGNeisp->removeRow(row);
    // The selection is cleared after a removal, so selectedRow gives -1 until the user picks
    // again.
    SGNeisp->clearSelection();
}
