/*
 * Builds the framed caption blocks that stand in for grid header rows. captionCell makes one
 * fixed-size label, splitCaption stacks an upper cell over a row of lower cells, and captionRow
 * lines finished cells up from the left inside a frame. Each cell draws only its right and bottom
 * lines and the row draws the left and top ones, so neighbouring lines never double up.
 */
#include "app/grids/CaptionBlock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Each cell draws its right and bottom line; the row draws the left and top ones.
const char* const cellStyle = "QLabel { background: #EAF1F8; color: #1E1E1E; border: none;"
                              " border-right: 1px solid #9AA7B4; border-bottom: 1px solid #9AA7B4; }";

// A zero-margin, zero-spacing row, so cells touch and their border lines meet.
QHBoxLayout* flatRow(QWidget* owner)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

QFont captionFont(QFont font)
{
    // The blocks were sized for a narrower face than the desktop's: one point less keeps
    // the longest words ("наименование", "Калорийность") whole.
    font.setPointSizeF(font.pointSizeF() - 1);
    return font;
}

QLabel* captionCell(const QString& text, int width, int height, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QString::fromLatin1(cellStyle));
    label->setFixedSize(width, height);
    label->setMargin(1);
    // The font is set after the style sheet, so the reduced size is what the label draws with.
    label->setFont(captionFont(label->font()));
    return label;
}

QWidget* splitCaption(const QString& upper, const QList<std::pair<QString, int>>& lower, int height,
                      QWidget* parent)
{
    // The block's width is the sum of the lower widths, so its outer lines line up with the grid
    // columns beneath.
    int width = 0;
    for (const auto& cell : lower)
        width += cell.second;
    auto* block = new QWidget(parent);
    block->setFixedSize(width, height);
    // Integer halving gives the remainder to the lower row: a height of 45 makes an upper cell of
    // 22 and lower cells of 23.
    const int upperHeight = height / 2;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(captionCell(upper, width, upperHeight, block));
    auto* bottom = new QWidget(block);
    QHBoxLayout* cells = flatRow(bottom);
    for (const auto& [text, cellWidth] : lower)
        cells->addWidget(captionCell(text, cellWidth, height - upperHeight, bottom));
    column->addWidget(bottom);
    return block;
}

QWidget* captionRow(const QList<QWidget*>& cells, int height, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("captionRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("QWidget#captionRow { border-left: 1px solid #9AA7B4;"
                                      " border-top: 1px solid #9AA7B4; }"));
    // One extra pixel, together with the 1-pixel left and top margins below, makes room for the
    // row's own left and top border outside the cells.
    row->setFixedHeight(height + 1);
    QHBoxLayout* layout = flatRow(row);
    layout->setContentsMargins(1, 1, 0, 0);
    for (QWidget* cell : cells) {
        // Cells made under another parent are reparented here, so the row owns them.
        cell->setParent(row);
        layout->addWidget(cell, 0, Qt::AlignTop);
    }
    // The trailing stretch keeps the cells packed against the left edge when the row is wider than
    // they are.
    layout->addStretch();
    return row;
}
