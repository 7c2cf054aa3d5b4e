/*
 * Builds the requisition-invoice area: a row of caption blocks, the grid SGNakl over its
 * GridModel, and a footer with the count and the total. The constructor creates the grid before
 * buildCaptions, because the captions read the grid's frame width. Each caption width is taken
 * from gridcolumns::nakl, so the caption lines fall on the grid's column lines. Both builders
 * return widgets that the constructor stacks top to bottom in a vertical layout.
 */
#include "app/canteen/RequisitionArea.h"

#include "app/canteen/GridColumns.h"
#include "app/grids/CaptionBlock.h"
#include "app/grids/GridLayout.h"
#include "app/grids/GridModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Height of the caption row, passed to every block in it.
constexpr int captionHeight = 80;
// Used for the left, top and right margins; the bottom margin is 2.
constexpr int margin = 5;
} // namespace

RequisitionArea::RequisitionArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rct_Treb_nakl"));
    SGNakl = new QTableView(this);
    SGNakl->setObjectName(QStringLiteral("SGNakl"));
    configureGrid(SGNakl);
    naklModel = new GridModel(this);
    naklModel->setObjectName(QStringLiteral("naklModel"));
    SGNakl->setModel(naklModel);
    // span(nakl, 0, 9) is 0+90+200+7×90 = 920, all ten columns with the hidden id column counted
    // as 0.
    SGNakl->setFixedWidth(gridViewWidth(SGNakl, gridcolumns::span(gridcolumns::nakl, 0, 9)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, 2);
    layout->setSpacing(0);
    layout->addWidget(buildCaptions());
    // The grid takes all spare height. AlignLeft keeps the fixed-width grid at the left instead of
    // centring it.
    layout->addWidget(SGNakl, 1, Qt::AlignLeft);
    layout->addWidget(buildFooter());
}

QWidget* RequisitionArea::buildCaptions()
{
    using gridcolumns::nakl;
    const int h = captionHeight;
    // The first block also covers the grid's frame, less the line the row draws itself.
    const int frame = SGNakl->frameWidth() - 1;
    // Wraps one sub-caption with its width into the list form that splitCaption takes.
    const auto one = [](const QString& text, int width) { return QList<std::pair<QString, int>>{{text, width}}; };
    // There is one block per visible grid column, except "Количество", which splits over columns 4
    // and 5. Columns 8 and 9 get plain cells with no heading above them. The block widths sum to
    // the grid's width plus the frame allowance.
    return captionRow(
        {splitCaption(QStringLiteral("Корреспонди рующий счет"),
                      one(QStringLiteral("счет, субсчет      1"), nakl[1] + frame), h, this),
         splitCaption(QStringLiteral("Материальные ценности"),
                      one(QStringLiteral("наименование                                   2"), nakl[2]), h, this),
         splitCaption(QStringLiteral("Единицы измерения"), one(QStringLiteral("наименование  3"), nakl[3]), h,
                      this),
         splitCaption(QStringLiteral("Количество"),
                      {{QStringLiteral("затребовано    4"), nakl[4]}, {QStringLiteral("отпущено          5"), nakl[5]}},
                      h, this),
         splitCaption(QStringLiteral("Цена"), one(QStringLiteral("руб, коп            6"), nakl[6]), h, this),
         splitCaption(QStringLiteral("Сумма"), one(QStringLiteral("руб, коп             7"), nakl[7]), h, this),
         captionCell(QStringLiteral("Порядковый номер по складской карточке           8"), nakl[8], h, this),
         captionCell(QStringLiteral("Наценка           %                       9"), nakl[9], h, this)},
        h, this);
}

QWidget* RequisitionArea::buildFooter()
{
    auto* footer = new QWidget(this);
    // The fixed height keeps the footer from taking any of the grid's spare height.
    footer->setFixedHeight(28);
    LabVsego = new QLabel(footer);
    LabVsego->setObjectName(QStringLiteral("LabVsego"));
    LabItogo = new QLabel(footer);
    LabItogo->setObjectName(QStringLiteral("LabItogo"));
    // One bold font, taken from LabItogo, is used for both value labels.
    QFont bold = LabItogo->font();
    bold.setBold(true);
    LabVsego->setFont(bold);
    LabItogo->setFont(bold);
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Всего наименований:"), footer));
    layout->addWidget(LabVsego);
    // A 40-pixel gap separates the count from the total, and the stretch keeps both at the left.
    layout->addSpacing(40);
    layout->addWidget(new QLabel(QStringLiteral("Итого:"), footer));
    layout->addWidget(LabItogo);
    layout->addStretch();
    return footer;
}
