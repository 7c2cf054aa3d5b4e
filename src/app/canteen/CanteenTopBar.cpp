/*
 * Builds the fixed-height top bar of the canteen page, left to right: a date group, two menu
 * lists, the row of action buttons, two sort groups and a mode label pushed to the right edge.
 * Each build method creates page members and names each widget after its member so other code can
 * find it. The requisition and weight sort groups are built the same way by buildSortGroup from
 * different item lists. Both sit side by side in the layout, and the weight group starts hidden,
 * so only one shows at a time.
 */
#include "app/canteen/CanteenPage.h"
#include "app/pictures/ActionPictures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int topBarHeight = 88;
constexpr int actionSide = 50;

// Shared small margins and spacing for the group boxes' inner layouts.
void tighten(QLayout* layout)
{
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
}

} // namespace

const char* CanteenPage::actionHint(int n)
{
    // Hints are 1-based by button number. Button 1 reads hints[0] and button 8 reads hints[7], so
    // n must lie in 1..actionCount.
    static const char* const hints[actionCount] = {"Создать новое меню на день",
                                                   "Копировать меню указанного дня",
                                                   "Редактировать данные на указанный день",
                                                   "Создать печатную форму",
                                                   "Печатать",
                                                   "Опубликовать",
                                                   "Отменить публикацию",
                                                   "Выйти из режима редактирования"};
    return hints[n - 1];
}

QWidget* CanteenPage::buildTopBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Rct_Top_menu"));
    bar->setFixedHeight(topBarHeight);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(buildDateGroup());
    layout->addWidget(buildMenuGroup());
    layout->addWidget(buildActionGroup());
    // "Нет" comes first in both lists. restoreSort falls back to index 0, and Param_Sort treats
    // that text as "no sort". Prefix "Nakl" yields the names ComboBSortNakl, RBSortNakl1 and
    // RBSortNakl2, matching the members passed by reference.
    GroupBSortNakl =
        buildSortGroup(QStringLiteral("GroupBSortNakl"),
                       {QStringLiteral("Нет"), QStringLiteral("Материальные ценности"),
                        QStringLiteral("Затребовано"), QStringLiteral("Цена"), QStringLiteral("Сумма")},
                       ComboBSortNakl, RBSortNakl1, RBSortNakl2, QStringLiteral("Nakl"));
    GroupBSortGram = buildSortGroup(QStringLiteral("GroupBSortGram"),
                                    {QStringLiteral("Нет"), QStringLiteral("Продукт"), QStringLiteral("Цена"),
                                     QStringLiteral("Вес 1 порции"), QStringLiteral("Вес нескольких порций"),
                                     QStringLiteral("Кол-во продуктов"), QStringLiteral("Сумма")},
                                    ComboBSortGram, RBSortGram1, RBSortGram2, QStringLiteral("Gram"));
    // Hidden from the start, so the requisition sort group shows by default. Showing and hiding
    // the two swaps them in the same slot of the layout.
    GroupBSortGram->hide();
    layout->addWidget(GroupBSortNakl);
    layout->addWidget(GroupBSortGram);
    // The stretch takes the spare width, which keeps the mode label at the right edge.
    layout->addStretch();
    layout->addWidget(buildModeLabel());
    return bar;
}

QGroupBox* CanteenPage::buildDateGroup()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Дата"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DateEdit1 = new QDateEdit(GroupBox1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit1->setCalendarPopup(true);
    // Label4 below the date gets no text here.
    DateEdit1->setFixedWidth(100);
    Label4 = new QLabel(GroupBox1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(GroupBox1);
    tighten(layout);
    layout->addWidget(DateEdit1);
    layout->addWidget(Label4);
    return GroupBox1;
}

QGroupBox* CanteenPage::buildMenuGroup()
{
    GroupBoxMenu = new QGroupBox(QStringLiteral("Меню"), this);
    GroupBoxMenu->setObjectName(QStringLiteral("GroupBoxMenu"));
    ComboBoxRazdel = new QComboBox(GroupBoxMenu);
    ComboBoxRazdel->setObjectName(QStringLiteral("ComboBoxRazdel"));
    ComboBoxPodRazdel = new QComboBox(GroupBoxMenu);
    ComboBoxPodRazdel->setObjectName(QStringLiteral("ComboBoxPodRazdel"));
    for (QComboBox* list : {ComboBoxRazdel, ComboBoxPodRazdel}) {
        list->setFixedWidth(150);
        // With this policy, a long section name does not widen the list beyond its fixed 150
        // pixels.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto* layout = new QGridLayout(GroupBoxMenu);
    tighten(layout);
    layout->addWidget(new QLabel(QStringLiteral("Вид"), GroupBoxMenu), 0, 0);
    layout->addWidget(ComboBoxRazdel, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Раздел"), GroupBoxMenu), 1, 0);
    layout->addWidget(ComboBoxPodRazdel, 1, 1);
    return GroupBoxMenu;
}

QGroupBox* CanteenPage::buildActionGroup()
{
    GroupBox2 = new QGroupBox(QStringLiteral("Действия"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* layout = new QHBoxLayout(GroupBox2);
    // The buttons sit left-aligned after a 9-wide margin, 1 apart; hidden ones take no room.
    layout->setContentsMargins(9, 0, 0, 2);
    layout->setSpacing(1);
    // Buttons are numbered 1..actionCount. Number n becomes frame Img<n> and button SB<n>, stored
    // at m_img[n-1] and m_sb[n-1]. For example, n = 3 gives Img3 and SB3 at index 2.
    for (int n = 1; n <= actionCount; ++n) {
        // Each button sits in its own frame of the same size, and the frame is what the layout
        // holds.
        auto* frame = new QWidget(GroupBox2);
        frame->setObjectName(QStringLiteral("Img%1").arg(n));
        frame->setFixedSize(actionSide, actionSide);
        auto* button = new QToolButton(frame);
        button->setObjectName(QStringLiteral("SB%1").arg(n));
        button->setAutoRaise(true);
        button->setFixedSize(actionSide, actionSide);
        button->setIcon(QIcon(actionPicture(n)));
        // A 46-pixel icon in a 50-pixel button leaves a 2-pixel border on each side.
        button->setIconSize(QSize(actionSide - 4, actionSide - 4));
        button->setToolTip(QString::fromUtf8(actionHint(n)));
        button->setCursor(Qt::PointingHandCursor);
        m_img[n - 1] = frame;
        m_sb[n - 1] = button;
        layout->addWidget(frame);
    }
    layout->addStretch();
    return GroupBox2;
}

QGroupBox* CanteenPage::buildSortGroup(const QString& name, const QStringList& items, QComboBox*& list,
                                       QRadioButton*& ascending, QRadioButton*& descending,
                                       const QString& prefix)
{
    auto* group = new QGroupBox(QStringLiteral("Сортировать"), this);
    group->setObjectName(name);
    // `list`, `ascending` and `descending` are references to page members, so this call assigns
    // them.
    list = new QComboBox(group);
    list->setObjectName(QStringLiteral("ComboBSort") + prefix);
    list->addItems(items);
    // No item is chosen at first, and Param_Sort returns an empty order until restoreSort sets
    // one.
    list->setCurrentIndex(-1);
    // Both buttons have the group as parent, so their auto-exclusivity pairs them with each other
    // only, not with the other sort group's buttons.
    ascending = new QRadioButton(QStringLiteral("по возрастанию"), group);
    ascending->setObjectName(QStringLiteral("RBSort%1%2").arg(prefix).arg(1));
    descending = new QRadioButton(QStringLiteral("по убыванию"), group);
    descending->setObjectName(QStringLiteral("RBSort%1%2").arg(prefix).arg(2));
    auto* directions = new QHBoxLayout;
    directions->setSpacing(4);
    directions->addWidget(ascending);
    directions->addWidget(descending);
    auto* layout = new QVBoxLayout(group);
    tighten(layout);
    layout->addWidget(list);
    layout->addLayout(directions);
    return group;
}

QLabel* CanteenPage::buildModeLabel()
{
    LabelStatRedakt = new QLabel(this);
    LabelStatRedakt->setObjectName(QStringLiteral("LabelStatRedakt"));
    QFont font;
    // Times New Roman, with Liberation Serif as the fallback where it is absent.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setPointSize(20);
    LabelStatRedakt->setFont(font);
    LabelStatRedakt->setAlignment(Qt::AlignCenter);
    // The label's text is not set here.
    LabelStatRedakt->setStyleSheet(QStringLiteral("color: #0061B0;"));
    // Room for the longer of the two mode texts.
    LabelStatRedakt->setMinimumWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("РЕДАКТИРОВАНИЕ")) +
                                     8);
    return LabelStatRedakt;
}
