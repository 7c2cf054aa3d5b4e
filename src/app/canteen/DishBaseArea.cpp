/*
 * Builds the dish-base area of the canteen page: the dish list with its caption row, grid and
 * footer of search field and totals, next to the weights part. A context menu hangs on the dish
 * list, and a drag hint floats over the area. attributeFields and attributeColumn pair the eight
 * dish fields, Edit1 to Edit8, with the dish grid columns they store into. clearDishFields empties
 * those fields and the shown dish's labels.
 */
#include "app/canteen/DishBaseArea.h"

#include "app/canteen/GridColumns.h"
#include "app/grids/CaptionBlock.h"
#include "app/grids/GridLayout.h"
#include "app/grids/GridModel.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int dishListWidth = 435;
constexpr int dishCaptionHeight = 23;
constexpr int maxTextLength = 255;
} // namespace

DishBaseArea::DishBaseArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rct_Basa_blud"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 2);
    layout->setSpacing(10);
    layout->addWidget(buildDishList());
    // Stretch 1 gives the weights part all spare width, while the dish list keeps its fixed width.
    layout->addWidget(buildWeights(), 1);
    // The menu and hint come after buildDishList because the menu is attached to SGBludSpis.
    buildDishMenu();
    buildDragHint();
}

QWidget* DishBaseArea::buildDishList()
{
    using gridcolumns::dish;
    auto* side = new QWidget(this);
    SGBludSpis = new QTableView(side);
    SGBludSpis->setObjectName(QStringLiteral("SGBludSpis"));
    configureGrid(SGBludSpis);
    bludModel = new GridModel(this);
    bludModel->setObjectName(QStringLiteral("bludModel"));
    // Column 1 of the dish model is the check-box column.
    bludModel->setCheckColumn(1);
    SGBludSpis->setModel(bludModel);
    const int gridWidth = gridViewWidth(SGBludSpis, gridcolumns::span(dish, 0, 5));
    SGBludSpis->setFixedWidth(gridWidth);
    // The side panel is at least 435 pixels wide, even when the grid is narrower, so the footer
    // keeps room.
    side->setFixedWidth(std::max(dishListWidth, gridWidth));

    // The frame width less one is added to the first caption so the captions line up with the
    // grid's columns inside its frame.
    const int frame = SGBludSpis->frameWidth() - 1;
    // The first caption spans the check column (1) and the name column (2). Columns 3, 4 and 5 get
    // "1 п", "порц." and "вых." at their own widths. Column 0 gets no caption.
    QWidget* captions = captionRow(
        {captionCell(QStringLiteral("блюдо"), dish[1] + dish[2] + frame, dishCaptionHeight, side),
         captionCell(QStringLiteral("1 п"), dish[3], dishCaptionHeight, side),
         captionCell(QStringLiteral("порц."), dish[4], dishCaptionHeight, side),
         captionCell(QStringLiteral("вых."), dish[5], dishCaptionHeight, side)},
        dishCaptionHeight, side);

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(captions);
    layout->addWidget(SGBludSpis, 1, Qt::AlignLeft);
    layout->addWidget(buildDishFooter(side));
    return side;
}

QWidget* DishBaseArea::buildDishFooter(QWidget* parent)
{
    auto* footer = new QWidget(parent);
    EditPoisk = new QLineEdit(footer);
    EditPoisk->setObjectName(QStringLiteral("EditPoisk"));
    // The search text is limited to 255 characters.
    EditPoisk->setMaxLength(maxTextLength);
    EditPoisk->setClearButtonEnabled(true);
    Label78 = new QLabel(footer);
    Label78->setObjectName(QStringLiteral("Label78"));
    Label79 = new QLabel(footer);
    Label79->setObjectName(QStringLiteral("Label79"));
    QFont bold = Label79->font();
    bold.setBold(true);
    // Label78 and Label79 get their texts elsewhere.
    Label78->setFont(bold);
    Label79->setFont(bold);

    auto* search = new QHBoxLayout;
    search->setSpacing(6);
    search->addWidget(new QLabel(QStringLiteral("Найти:"), footer));
    search->addWidget(EditPoisk, 1);
    auto* totals = new QHBoxLayout;
    totals->setSpacing(6);
    totals->addWidget(new QLabel(QStringLiteral("Всего наименований:"), footer));
    totals->addWidget(Label78);
    // The stretch pushes the day's cost to the right end of the totals line.
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Стоимость одного дня:"), footer));
    totals->addWidget(Label79);
    auto* layout = new QVBoxLayout(footer);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->setSpacing(3);
    layout->addLayout(search);
    layout->addLayout(totals);
    return footer;
}

void DishBaseArea::buildDishMenu()
{
    PMBludSpis = new QMenu(this);
    PMBludSpis->setObjectName(QStringLiteral("PMBludSpis"));
    // Adds an action with the given text to the menu and names it, so each item can be found by
    // its object name.
    const auto item = [](QMenu* menu, const char* name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    MenuItem15 = item(PMBludSpis, "MenuItem15", QStringLiteral("Снять выбор блюд"));
    MenuItem16 = item(PMBludSpis, "MenuItem16", QStringLiteral("Выбрать все блюда"));
    PMBludSpis->addSeparator();
    // The card items form a submenu, and the three actions below are added to it, not to
    // PMBludSpis.
    MenuItem22 = PMBludSpis->addMenu(QStringLiteral("Калькуляционная карточка"));
    MenuItem22->setObjectName(QStringLiteral("MenuItem22"));
    MenuItem23 = item(MenuItem22, "MenuItem23", QStringLiteral("Выделенного блюда"));
    MenuItem24 = item(MenuItem22, "MenuItem24", QStringLiteral("Всех отмеченных"));
    MenuItem25 = item(MenuItem22, "MenuItem25", QStringLiteral("Всех блюд"));
    // The cards are written by the documents part, which enables these items.
    for (QAction* card : {MenuItem23, MenuItem24, MenuItem25})
        card->setEnabled(false);
    PMBludSpis->addSeparator();
    MenuItem6 = item(PMBludSpis, "MenuItem6", QStringLiteral("Добавить"));
    MenuItem4 = item(PMBludSpis, "MenuItem4", QStringLiteral("Переименовать"));
    MenuItem5 = item(PMBludSpis, "MenuItem5", QStringLiteral("Удалить"));
    SGBludSpis->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SGBludSpis, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PMBludSpis->popup(SGBludSpis->viewport()->mapToGlobal(pos)); });
}

void DishBaseArea::buildDragHint()
{
    Rct_podsk_blud = new QFrame(this);
    Rct_podsk_blud->setObjectName(QStringLiteral("Rct_podsk_blud"));
    // The hint is a child of the area but kept out of its layout, so it floats at a place set
    // elsewhere.
    Rct_podsk_blud->setFixedSize(215, 25);
    Rct_podsk_blud->setStyleSheet(QStringLiteral("QFrame#Rct_podsk_blud { background: #6AB6FF; border: none; }"));
    // Mouse events pass through the hint to what lies under it, so it never catches a drop or a
    // click during a drag.
    Rct_podsk_blud->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label35 = new QLabel(QStringLiteral("Перетаскивание блюда"), Rct_podsk_blud);
    Label35->setObjectName(QStringLiteral("Label35"));
    Label35->setAlignment(Qt::AlignCenter);
    Label35->setStyleSheet(QStringLiteral("color: white;"));
    auto* layout = new QHBoxLayout(Rct_podsk_blud);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(Label35);
    Rct_podsk_blud->hide();
}

QList<QLineEdit*> DishBaseArea::attributeFields() const
{
    // The order matters, since position i here is the field that attributeColumn(i) maps.
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
}

int DishBaseArea::attributeColumn(int field)
{
    // Field 0 (Edit1, calories) stores into column 6. Field 1 (Edit2, portions) stores into column
    // 4, and field 2 (Edit3, yield) into column 5, the columns captioned "порц." and "вых.".
    // `field` must lie in 0..7.
    static const int columns[] = {6, 4, 5, 7, 8, 9, 10, 11};
    return columns[field];
}

void DishBaseArea::clearDishFields()
{
    // The price, name and choice labels are cleared along with the eight fields.
    Label31->clear();
    LabelBludNam->clear();
    Lab_chek_blud->clear();
    for (QLineEdit* field : attributeFields())
        field->clear();
}
