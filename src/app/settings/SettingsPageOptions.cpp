/*
 * Builds the organisation row and the option groups of the settings page: menu server, document
 * codes, logo, decimals and deletion of old menus. Each builder creates its widgets, stores them
 * in page members and returns the widget the constructor places in its layout. The server and logo
 * groups are wrapped by captionedByCheck. Their check box sits on the frame's caption line but
 * outside the group, so disabling the group leaves the box usable. Local helpers build capped text
 * fields, the eye icon and the decimal lists.
 */
#include "app/settings/SettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Character cap for every text field built here.
constexpr int maxTextLength = 255;
// Side of the logo preview in pixels; the label is made 2 pixels larger to leave room for its box
// frame.
constexpr int logoSide = 50;

QLineEdit* textField(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxTextLength);
    return edit;
}

// A group whose caption is a check box that switches the group on and off. The box stays
// outside the group so that it remains usable while the group is disabled.
QWidget* captionedByCheck(QCheckBox* check, QGroupBox* group, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    // Half the check box's height becomes the holder's top margin, so the box straddles the
    // group's top edge like a caption.
    const int half = check->sizeHint().height() / 2;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, half, 0, 0);
    layout->addWidget(group);
    // Moved into holder outside any layout, the box keeps the hand-set position (8, 0). raise puts
    // it above the group, and the filled background hides the frame line behind its text.
    check->setParent(holder);
    check->setAutoFillBackground(true);
    check->resize(check->sizeHint().width() + 4, check->sizeHint().height());
    check->move(8, 0);
    check->raise();
    // The caption must not be cut by a narrow group.
    layout->addItem(new QSpacerItem(check->width() + 24, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return holder;
}

// The eye of the button that shows the password.
QPixmap eyePicture()
{
    // Draws on a transparent 18 by 18 pixmap: an almond-shaped outline from two quadratic curves
    // that meet at x 1.5 and 16.5, and a filled blue pupil of radius 3 at the centre.
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.4));
    QPainterPath lid;
    lid.moveTo(1.5, 9);
    lid.quadTo(9, 1, 16.5, 9);
    lid.quadTo(9, 17, 1.5, 9);
    painter.drawPath(lid);
    painter.setBrush(QColor(0x00, 0x61, 0xB0));
    painter.drawEllipse(QPointF(9, 9), 3, 3);
    return picture;
}

// Lists 0 up to highest inclusive, so an item's index equals its decimal count. For example,
// highest 2 gives "0", "1" and "2", and the controller stores currentIndex directly.
QComboBox* decimalsList(const QString& name, int highest, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int decimals = 0; decimals <= highest; ++decimals)
        list->addItem(QString::number(decimals));
    list->setFixedWidth(60);
    return list;
}

} // namespace

// Builds the top row: the "Организация" label and EditOrg, at least 480 pixels wide, followed by a
// stretch.
QWidget* SettingsPage::buildOrganisationRow()
{
    auto* row = new QWidget(this);
    EditOrg = textField(QStringLiteral("EditOrg"), row);
    EditOrg->setMinimumWidth(480);
    auto* label = new QLabel(QStringLiteral("Организация"), row);
    label->setBuddy(EditOrg);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(label);
    layout->addWidget(EditOrg);
    layout->addStretch();
    return row;
}

// Builds the server group (address, port, login, and password with its show button) and returns
// the holder made by captionedByCheck, not GroupBox4 itself.
QWidget* SettingsPage::buildServerGroup()
{
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    // The menu server's protocol has no encryption; the user should know before filling it in.
    GroupBox4->setToolTip(QStringLiteral("Обмен с сервером меню идёт открытым текстом, без шифрования: "
                                         "логин, пароль и меню видны в сети."));
    EditSet3 = textField(QStringLiteral("EditSet3"), GroupBox4);
    EditSet4 = textField(QStringLiteral("EditSet4"), GroupBox4);
    EditSet5 = textField(QStringLiteral("EditSet5"), GroupBox4);
    EditSet6 = textField(QStringLiteral("EditSet6"), GroupBox4);
    // EditSet6 masks its text; SpeedButton8 gets no handler here.
    EditSet6->setEchoMode(QLineEdit::Password);
    for (QLineEdit* edit : {EditSet3, EditSet4, EditSet5, EditSet6})
        edit->setMinimumWidth(140);

    SpeedButton8 = new QToolButton(GroupBox4);
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    SpeedButton8->setIcon(eyePicture());
    SpeedButton8->setToolTip(QStringLiteral("Показать пароль"));
    // NoFocus stops a click on the eye from taking focus away from the password field and keeps
    // the button out of the Tab order.
    SpeedButton8->setFocusPolicy(Qt::NoFocus);
    auto* password = new QHBoxLayout;
    password->setSpacing(2);
    password->addWidget(EditSet6);
    password->addWidget(SpeedButton8);

    auto* form = new QFormLayout(GroupBox4);
    form->setContentsMargins(9, 16, 9, 9);
    form->addRow(QStringLiteral("Адрес"), EditSet3);
    form->addRow(QStringLiteral("Сервер"), EditSet4);
    form->addRow(QStringLiteral("Логин"), EditSet5);
    form->addRow(QStringLiteral("Пароль"), password);

    // The check box is created without a parent; captionedByCheck makes the holder its parent.
    CheckBoxSet2 = new QCheckBox(QStringLiteral("Использовать сервер"));
    CheckBoxSet2->setObjectName(QStringLiteral("CheckBoxSet2"));
    return captionedByCheck(CheckBoxSet2, GroupBox4, this);
}

QGroupBox* SettingsPage::buildCodeGroup()
{
    GroupBoxKod = new QGroupBox(QStringLiteral("Коды документов"), this);
    GroupBoxKod->setObjectName(QStringLiteral("GroupBoxKod"));
    EditSet8 = textField(QStringLiteral("EditSet8"), GroupBoxKod);
    EditSet9 = textField(QStringLiteral("EditSet9"), GroupBoxKod);
    EditSet10 = textField(QStringLiteral("EditSet10"), GroupBoxKod);
    // Captions over the fields: the long ones would make the row of groups too wide.
    auto* layout = new QVBoxLayout(GroupBoxKod);
    layout->setSpacing(2);
    // Each pair gives a caption label placed above its field, in the order EditSet8, EditSet9,
    // EditSet10.
    const std::pair<QString, QLineEdit*> rows[] = {{QStringLiteral("ОКУД (требование-накладная)"), EditSet8},
                                                   {QStringLiteral("ОКУД (калькуляция)"), EditSet9},
                                                   {QStringLiteral("ОКПО"), EditSet10}};
    for (const auto& [caption, edit] : rows) {
        auto* label = new QLabel(caption, GroupBoxKod);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addSpacing(2);
    }
    layout->addStretch();
    return GroupBoxKod;
}

QWidget* SettingsPage::buildLogoGroup()
{
    GroupBox5 = new QGroupBox(this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    Image3 = new QLabel(GroupBox5);
    Image3->setObjectName(QStringLiteral("Image3"));
    // The preview is fixed to 52 by 52 pixels: a 50-pixel logo plus the frame.
    Image3->setFixedSize(logoSide + 2, logoSide + 2);
    Image3->setFrameShape(QFrame::Box);
    Image3->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(QStringLiteral("50x50"), GroupBox5);
    hint->setObjectName(QStringLiteral("Label50x50"));
    Button6 = new QPushButton(QStringLiteral("Обзор ..."), GroupBox5);
    Button6->setObjectName(QStringLiteral("Button6"));

    auto* side = new QVBoxLayout;
    side->addWidget(hint);
    side->addWidget(Button6);
    side->addStretch();
    auto* layout = new QHBoxLayout(GroupBox5);
    layout->setContentsMargins(9, 16, 9, 9);
    // The preview's place stays when it is hidden, so the button does not jump.
    QSizePolicy keepPlace = Image3->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Image3->setSizePolicy(keepPlace);
    // Top alignment keeps the preview level with the hint label when the group is taller.
    layout->addWidget(Image3, 0, Qt::AlignTop);
    layout->addLayout(side);

    CheckBoxSet7 = new QCheckBox(QStringLiteral("Вставлять лого в меню"));
    CheckBoxSet7->setObjectName(QStringLiteral("CheckBoxSet7"));
    return captionedByCheck(CheckBoxSet7, GroupBox5, this);
}

// The decimal lists are built with a highest value of 2 for money and 8 for each weight, so their
// indexes run 0..2 and 0..8.
QGroupBox* SettingsPage::buildPrecisionGroup()
{
    GroupBoxToch = new QGroupBox(QStringLiteral("Количество знаков после запятой"), this);
    GroupBoxToch->setObjectName(QStringLiteral("GroupBoxToch"));
    ComboBDemgi = decimalsList(QStringLiteral("ComboBDemgi"), 2, GroupBoxToch);
    ComboBVes1p = decimalsList(QStringLiteral("ComboBVes1p"), 8, GroupBoxToch);
    ComboBVesNp = decimalsList(QStringLiteral("ComboBVesNp"), 8, GroupBoxToch);

    // The caption is written to break after "несколь-".
    auto* several = new QLabel(QStringLiteral("Вес несколь- ких порций"), GroupBoxToch);
    several->setWordWrap(true);
    // The width is fixed to the text "Вес несколь-" plus 6 pixels, so word wrap breaks the caption
    // at the space after the hyphen and shows it on two lines.
    several->setFixedWidth(QFontMetrics(several->font()).horizontalAdvance(QStringLiteral("Вес несколь-")) + 6);

    auto* form = new QFormLayout(GroupBoxToch);
    form->addRow(QStringLiteral("Деньги"), ComboBDemgi);
    form->addRow(QStringLiteral("Вес 1 порции"), ComboBVes1p);
    // The label widget is passed instead of a string so that its fixed width and wrapping apply in
    // the form.
    form->addRow(several, ComboBVesNp);
    return GroupBoxToch;
}

// Stacks a caption, a date field with a calendar popup and the run button, with a stretch below
// them.
QGroupBox* SettingsPage::buildDeletionGroup()
{
    GroupBoxDelMenu = new QGroupBox(QStringLiteral("Удалить старое меню"), this);
    GroupBoxDelMenu->setObjectName(QStringLiteral("GroupBoxDelMenu"));
    DateEdit4 = new QDateEdit(GroupBoxDelMenu);
    DateEdit4->setObjectName(QStringLiteral("DateEdit4"));
    // Shows day.month.year with a four-digit year.
    DateEdit4->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit4->setCalendarPopup(true);
    Button12 = new QPushButton(QStringLiteral("Выполнить"), GroupBoxDelMenu);
    Button12->setObjectName(QStringLiteral("Button12"));
    auto* layout = new QVBoxLayout(GroupBoxDelMenu);
    layout->addWidget(new QLabel(QStringLiteral("начиная до даты ..."), GroupBoxDelMenu));
    layout->addWidget(DateEdit4);
    layout->addWidget(Button12);
    layout->addStretch();
    return GroupBoxDelMenu;
}
