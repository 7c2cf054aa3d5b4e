/*
 * Builds the settings page's widgets and exposes them as public members for a controller to wire
 * up and drive. The constructor builds the kinds list and the sections list with the same
 * builders, which hand back the grid, model, add field and add button through reference
 * parameters, so both lists get identical members. It then builds the signature group and a row of
 * option groups, and stacks the organisation row, the lists, the options and a site link
 * vertically. editSet maps set_1 row numbers to their text fields, and setSiteUrl fills the link
 * at the foot.
 */
#include "app/settings/SettingsPage.h"

#include "app/grids/CaptionBlock.h"
#include "app/grids/GridLayout.h"
#include "app/grids/GridModel.h"
#include "settings/Signatures.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Character cap for every text field made by textField.
constexpr int maxTextLength = 255;
// The name column of both lists.
constexpr int nameColumnWidth = 210;
// Height in pixels of the caption cell above each list; it is also passed as the height of the
// caption row.
constexpr int captionHeight = 23;

// Creates a line edit owned by parent, gives it an object name and caps it at maxTextLength
// characters.
QLineEdit* textField(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxTextLength);
    return edit;
}

} // namespace

SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rct_Nastrojki"));

    // buildListGroup fills SGRazd, razdModel, EditRazdDob and Button8 through its reference
    // parameters, so these members exist only after this call, and the menu built next needs
    // SGRazd.
    GroupBoxRazd = buildListGroup(QStringLiteral("GroupBoxRazd"), QStringLiteral("Вид меню"),
                                  QStringLiteral("Razd"), SGRazd, razdModel, EditRazdDob, Button8);
    // buildListGroup leaves the add button unnamed, so its name is set here.
    Button8->setObjectName(QStringLiteral("Button8"));
    // The menu is parented to the grid, and its actions land in MenuItem8 (rename), MenuItem10
    // (copy) and MenuItem1 (remove). With the grid's custom context-menu policy, the menu appears
    // only if some handler shows it.
    PMRazd = buildListMenu(SGRazd, MenuItem8, MenuItem10, MenuItem1, QStringLiteral("MenuItem8"),
                           QStringLiteral("MenuItem10"), QStringLiteral("MenuItem1"));
    PMRazd->setObjectName(QStringLiteral("PMRazd"));

    GroupBoxPodRazd = buildListGroup(QStringLiteral("GroupBoxPodRazd"), QStringLiteral("Раздел меню"),
                                     QStringLiteral("PodRazd"), SGPodRazd, podRazdModel, EditPodRazdDob, Button7);
    Button7->setObjectName(QStringLiteral("Button7"));
    PMPodRazd = buildListMenu(SGPodRazd, MenuItem9, MenuItem11, MenuItem2, QStringLiteral("MenuItem9"),
                              QStringLiteral("MenuItem11"), QStringLiteral("MenuItem2"));
    PMPodRazd->setObjectName(QStringLiteral("PMPodRazd"));

    // buildSignatureGroup also fills ComboBoxPodpisi and all signatureCount entries of
    // mas_podpisi.
    GroupBoxPodpisi = buildSignatureGroup();

    auto* lists = new QHBoxLayout;
    lists->setSpacing(8);
    lists->addWidget(GroupBoxRazd);
    lists->addWidget(GroupBoxPodRazd);
    // Stretch factor 1 gives the signature group all the spare width, while the two list groups
    // keep their fixed widths.
    lists->addWidget(GroupBoxPodpisi, 1);
    // Keeps the lists at the left when the signatures are hidden (a base without kinds).
    lists->addStretch(0);

    auto* options = new QHBoxLayout;
    options->setSpacing(8);
    // Each option builder assigns its own members (GroupBox4, EditSet3, CheckBoxSet2 and so on) as
    // it builds, so these calls must run before any of those members is used.
    options->addWidget(buildServerGroup());
    options->addWidget(buildCodeGroup());
    options->addWidget(buildLogoGroup());
    options->addWidget(buildPrecisionGroup());
    options->addWidget(buildDeletionGroup());

    LabelSite = new QLabel(this);
    LabelSite->setObjectName(QStringLiteral("LabelSite"));
    // With rich text and external links on, a click on the anchor written by setSiteUrl opens the
    // address without any handler in this class.
    LabelSite->setOpenExternalLinks(true);
    LabelSite->setTextFormat(Qt::RichText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 6);
    layout->setSpacing(8);
    layout->addWidget(buildOrganisationRow());
    // The lists row takes all the spare height; the organisation row, options and link keep their
    // natural heights.
    layout->addLayout(lists, 1);
    layout->addLayout(options);
    layout->addWidget(LabelSite, 0, Qt::AlignRight);
}

// Any row not listed, such as 7, yields nullptr, so a caller that dereferences the result must
// pass only a listed row. For example, editSet(8) returns EditSet8.
QLineEdit* SettingsPage::editSet(int row) const
{
    switch (row) {
    case 3:
        return EditSet3;
    case 4:
        return EditSet4;
    case 5:
        return EditSet5;
    case 6:
        return EditSet6;
    case 8:
        return EditSet8;
    case 9:
        return EditSet9;
    case 10:
        return EditSet10;
    default:
        return nullptr;
    }
}

void SettingsPage::setSiteUrl(const QString& url)
{
    // The URL is HTML-escaped in both the href and the visible text, so characters such as & or <
    // cannot break the anchor markup. The tooltip gets the unescaped string.
    LabelSite->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), url.toHtmlEscaped()));
    LabelSite->setToolTip(url);
}

// Builds one list group: a caption, the grid, the add field and a right-aligned add button,
// stacked vertically. prefix forms the object names, so "Razd" gives SGRazd and EditRazdDob.
QGroupBox* SettingsPage::buildListGroup(const QString& name, const QString& caption, const QString& prefix,
                                        QTableView*& grid, GridModel*& model, QLineEdit*& edit,
                                        QPushButton*& button)
{
    auto* group = new QGroupBox(this);
    group->setObjectName(name);
    // As wide as the list, also when the signatures beside it are hidden.
    group->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    grid = new QTableView(group);
    grid->setObjectName(QStringLiteral("SG") + prefix);
    configureGrid(grid);
    // The model is parented to the grid and is destroyed with it.
    model = new GridModel(grid);
    grid->setModel(model);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The name column fills the list, whether or not a scroll bar is shown.
    grid->horizontalHeader()->setStretchLastSection(true);
    // This one width is used for the grid, the add field and the caption cell, so all three line
    // up.
    const int width = gridViewWidth(grid, nameColumnWidth);
    grid->setFixedWidth(width);

    edit = textField(QStringLiteral("Edit") + prefix + QStringLiteral("Dob"), group);
    edit->setFixedWidth(width);
    button = new QPushButton(QStringLiteral("Добавить"), group);

    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    layout->addWidget(captionRow({captionCell(caption, width - 1, captionHeight, group)}, captionHeight, group));
    layout->addWidget(grid, 1);
    layout->addSpacing(6);
    layout->addWidget(edit);
    layout->addSpacing(4);
    layout->addWidget(button, 0, Qt::AlignRight);
    return group;
}

// Adds the rename, copy and remove actions in that order, names each one and returns it through
// its reference. The menu is owned by grid.
QMenu* SettingsPage::buildListMenu(QTableView* grid, QAction*& rename, QAction*& copy, QAction*& remove,
                                   const QString& renameName, const QString& copyName, const QString& removeName)
{
    auto* menu = new QMenu(grid);
    rename = menu->addAction(QStringLiteral("Переименовать"));
    rename->setObjectName(renameName);
    copy = menu->addAction(QStringLiteral("Копировать"));
    copy->setObjectName(copyName);
    remove = menu->addAction(QStringLiteral("Удалить"));
    remove->setObjectName(removeName);
    return menu;
}

// Builds the signature group: a kind list placed over the caption line, and signatureCount label
// and field pairs in two columns.
QGroupBox* SettingsPage::buildSignatureGroup()
{
    const QString title = QStringLiteral("Подписи раздела");
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QStringLiteral("GroupBoxPodpisi"));

    // The kind list stands in the caption line, right after the title.
    ComboBoxPodpisi = new QComboBox(group);
    ComboBoxPodpisi->setObjectName(QStringLiteral("ComboBoxPodpisi"));
    ComboBoxPodpisi->setMinimumContentsLength(24);
    ComboBoxPodpisi->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxPodpisi->adjustSize();
    // The combo box is not in a layout. It is placed by hand at x = title width + 22 pixels and y
    // = 0, so it sits on the frame's caption line right after the title.
    ComboBoxPodpisi->move(QFontMetrics(group->font()).horizontalAdvance(title) + 22, 0);

    auto* fields = new QGridLayout(group);
    // The top margin clears the hand-placed combo box plus 6 pixels, so no field slides under it.
    fields->setContentsMargins(10, ComboBoxPodpisi->height() + 6, 10, 8);
    fields->setHorizontalSpacing(14);
    fields->setVerticalSpacing(2);
    // labels.at(i) needs at least signatureCount labels, given in field order.
    const QStringList& labels = settings::signatureLabels();
    // With 14 signatures, perColumn is 7.
    const int perColumn = signatureCount / 2;
    for (int i = 0; i < signatureCount; ++i) {
        QLineEdit* edit = textField(QStringLiteral("pol_%1").arg(i + 1), group);
        mas_podpisi[i] = edit;
        auto* label = new QLabel(labels.at(i), group);
        label->setBuddy(edit);
        // Column 0 takes pol_1 to pol_7, then column 1 takes the rest. For example, i = 9 gives
        // column 1 and row (9 % 7) * 2 = 4, so pol_10's label goes on row 4 and its field on row
        // 5.
        const int column = i / perColumn;
        const int row = (i % perColumn) * 2;
        fields->addWidget(label, row, column);
        fields->addWidget(edit, row + 1, column);
        // Each field row is 6 pixels taller than the field, which leaves a gap before the next
        // label.
        fields->setRowMinimumHeight(row + 1, edit->sizeHint().height() + 6);
        fields->setAlignment(edit, Qt::AlignTop);
    }
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    // Row 14, below the last pair, absorbs extra height and keeps the pairs packed at the top.
    fields->setRowStretch(perColumn * 2, 1);
    return group;
}
