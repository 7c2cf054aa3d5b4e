/*
 * Builds the weight part of the dish-base area: a panel with a caption row, the weight grid
 * SGGramBlud over its GridModel, and a bottom bar of text fields. buildWeights creates the grid
 * before it calls buildWeightCaptions, because the captions read the grid's frame width. The
 * caption widths come from gridcolumns::gram, so the caption lines meet the grid's column lines.
 * buildDishBlock puts the shown dish's price, its name and three edits above the two weight
 * columns. Every edit is made by the same helper, which gives it a name, a length limit and
 * centred text.
 */
#include "app/canteen/DishBaseArea.h"

#include "app/canteen/GridColumns.h"
#include "app/grids/CaptionBlock.h"
#include "app/grids/GridLayout.h"
#include "app/grids/GridModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Height of the whole caption row, which the dish block in it also uses. The 138 pixels leave room
// for the price, the wrapped dish name and three rows of edits.
constexpr int weightCaptionHeight = 138;
constexpr int maxTextLength = 255;

// Makes a centred line edit under parent, named so it can be found by object name, and limited to
// maxTextLength characters. A width of 0 or less leaves the width to the layout.
QLineEdit* field(const char* name, int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxTextLength);
    edit->setAlignment(Qt::AlignCenter);
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

} // namespace

QWidget* DishBaseArea::buildWeights()
{
    using gridcolumns::gram;
    Rct_Gram = new QWidget(this);
    Rct_Gram->setObjectName(QStringLiteral("Rct_Gram"));
    SGGramBlud = new QTableView(Rct_Gram);
    SGGramBlud->setObjectName(QStringLiteral("SGGramBlud"));
    configureGrid(SGGramBlud);
    gramModel = new GridModel(this);
    gramModel->setObjectName(QStringLiteral("gramModel"));
    SGGramBlud->setModel(gramModel);
    // span(gram, 0, 6) is 0+180+90+90+90+90+90 = 630, the widths of all seven columns (the hidden
    // id column counts as 0). gridViewWidth turns that into the view's fixed width.
    SGGramBlud->setFixedWidth(gridViewWidth(SGGramBlud, gridcolumns::span(gram, 0, 6)));

    Lab_chek_blud = new QLabel(Rct_Gram);
    Lab_chek_blud->setObjectName(QStringLiteral("Lab_chek_blud"));
    // The label is created hidden, and nothing in this file shows it.
    Lab_chek_blud->hide();

    auto* layout = new QVBoxLayout(Rct_Gram);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Captions sit above the grid and the bar below it. The stretch factor 1 gives spare height to
    // the grid alone, and AlignLeft keeps the fixed-width grid at the left edge.
    layout->addWidget(buildWeightCaptions(Rct_Gram));
    layout->addWidget(SGGramBlud, 1, Qt::AlignLeft);
    layout->addWidget(buildBottomBar(Rct_Gram));
    return Rct_Gram;
}

QWidget* DishBaseArea::buildWeightCaptions(QWidget* parent)
{
    using gridcolumns::gram;
    const int h = weightCaptionHeight;
    // The product caption also covers the grid's frame, less the one line the row draws itself.
    // For example, a 2-pixel frame makes it 180+1 = 181 wide.
    const int frame = SGGramBlud->frameWidth() - 1;
    // Four blocks in column order: product, price, the dish block over the two weight columns
    // (90+90 = 180), and "Итого" split over quantity and sum (90 each). All of them have height h.
    return captionRow({captionCell(QStringLiteral("Продукт"), gram[1] + frame, h, parent),
                       captionCell(QStringLiteral("Цена"), gram[2], h, parent),
                       buildDishBlock(gram[3] + gram[4], h, parent),
                       splitCaption(QStringLiteral("Итого"),
                                    {{QStringLiteral("Кол-во продуктов"), gram[5]}, {QStringLiteral("Сумма"), gram[6]}},
                                    h, parent)},
                      h, parent);
}

QWidget* DishBaseArea::buildDishBlock(int width, int height, QWidget* parent)
{
    // Drawn like a caption cell: the shown dish heads its two weight columns.
    auto* block = new QFrame(parent);
    block->setObjectName(QStringLiteral("dishBlock"));
    // The fixed size makes the block exactly as wide as the two weight columns it stands over.
    block->setFixedSize(width, height);
    // The selector names the frame by object name, so the border rules do not reach any child
    // frame. The labels are made transparent so the block's background shows through them.
    block->setStyleSheet(QStringLiteral("QFrame#dishBlock { background: #EAF1F8; border: none;"
                                        " border-right: 1px solid #9AA7B4; border-bottom: 1px solid #9AA7B4; }"
                                        " QLabel { background: transparent; }"));
    Label31 = new QLabel(block);
    Label31->setObjectName(QStringLiteral("Label31"));
    Label31->setAlignment(Qt::AlignCenter);
    Label31->setToolTip(QStringLiteral("Цена 1 п"));
    LabelBludNam = new QLabel(block);
    LabelBludNam->setObjectName(QStringLiteral("LabelBludNam"));
    LabelBludNam->setAlignment(Qt::AlignCenter);
    LabelBludNam->setWordWrap(true);
    // PlainText keeps a dish name from being read as rich text. Word wrap lets a long name take
    // several lines.
    LabelBludNam->setTextFormat(Qt::PlainText);
    QFont bold = LabelBludNam->font();
    bold.setBold(true);
    LabelBludNam->setFont(bold);
    Label31->setFont(bold);

    // The labels take what the fields leave.
    const int fieldWidth = 70;
    Edit1 = field("Edit1", fieldWidth, block);
    Edit1->setToolTip(QStringLiteral("Калорийность"));
    Edit2 = field("Edit2", fieldWidth, block);
    Edit2->setToolTip(QStringLiteral("Порций"));
    Edit3 = field("Edit3", fieldWidth, block);
    Edit3->setToolTip(QStringLiteral("Выход"));

    // Rows 0 and 1 span both columns, for the price and the dish name. Rows 2 to 4 each pair a
    // caption with its edit.
    auto* layout = new QGridLayout(block);
    layout->setContentsMargins(3, 2, 4, 3);
    layout->setHorizontalSpacing(3);
    layout->setVerticalSpacing(2);
    layout->addWidget(Label31, 0, 0, 1, 2);
    layout->addWidget(LabelBludNam, 1, 0, 1, 2);
    // The name row takes all spare height. With the fixed block height, this is what a long
    // wrapped name can grow into.
    layout->setRowStretch(1, 1);
    // Small captions beside the edits, set in the shared captionFont.
    const auto caption = [block](const QString& text) {
        auto* label = new QLabel(text, block);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(captionFont(label->font()));
        return label;
    };
    layout->addWidget(caption(QStringLiteral("Калорийность")), 2, 0);
    layout->addWidget(Edit1, 2, 1);
    // Edit3 goes in row 3 and Edit2 in row 4, so the rows do not follow the order in which the
    // edits were created.
    layout->addWidget(caption(QStringLiteral("вых.")), 3, 0);
    layout->addWidget(Edit3, 3, 1);
    // "1 п" heads the weight of one portion, the number of portions the weight of them all.
    layout->addWidget(caption(QStringLiteral("1 п")), 4, 0);
    layout->addWidget(Edit2, 4, 1);
    return block;
}

QWidget* DishBaseArea::buildBottomBar(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    // Edit4 is the widest field and aligned left, unlike the centred default from field().
    Edit4 = field("Edit4", 170, bar);
    Edit4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit5 = field("Edit5", 90, bar);
    Edit5->setToolTip(QStringLiteral("Номер блюда по сборнику рецептур, ТТК, СТП"));
    Edit6 = field("Edit6", 60, bar);
    Edit7 = field("Edit7", 60, bar);
    Edit8 = field("Edit8", 60, bar);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->setSpacing(4);
    // Each field is preceded by its label and followed by an 8-pixel gap before the next pair.
    const auto add = [bar, layout](const QString& text, QLineEdit* edit) {
        layout->addWidget(new QLabel(text, bar));
        layout->addWidget(edit);
        layout->addSpacing(8);
    };
    add(QStringLiteral("Раздел"), Edit4);
    add(QStringLiteral("Номер блюда"), Edit5);
    add(QStringLiteral("Б"), Edit6);
    add(QStringLiteral("Ж"), Edit7);
    add(QStringLiteral("У"), Edit8);
    // The trailing stretch keeps all the pairs packed at the left.
    layout->addStretch();
    return bar;
}
