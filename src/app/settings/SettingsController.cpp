/*
 * Builds the settings controller and connects the settings page's controls to their handlers. The
 * constructor hands the site address to the page, then wires the kinds and sections controls and
 * the settings rows. After that the controller only reacts to signals. Most handlers are reached
 * through m_panels.slot or m_panels.guarded rather than being connected to the controls directly.
 */
#include "app/settings/SettingsController.h"

#include "app/AppState.h"
#include "app/grids/GridModel.h"
#include "app/panels/Panels.h"
#include "app/settings/SettingsPage.h"
#include "settings/SettingRows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

// The page is the QObject parent, so the controller and its connections are destroyed with the
// page.
SettingsController::SettingsController(store::Base& base, AppState& state, Panels& panels, SettingsPage* page,
                                       const QString& siteUrl)
    : QObject(page), m_base(base), m_state(state), m_panels(panels), m_page(page)
{
    m_page->setSiteUrl(siteUrl);
    connectKinds();
    connectRows();
}

void SettingsController::connectKinds()
{
    SettingsPage* page = m_page;
    // Each add button and the return key in its text field run the same handler, so both ways of
    // adding behave alike.
    connect(page->Button8, &QPushButton::clicked, this, m_panels.slot(this, &SettingsController::Button8Click));
    connect(page->EditRazdDob, &QLineEdit::returnPressed, this, m_panels.slot(this, &SettingsController::Button8Click));
    connect(page->Button7, &QPushButton::clicked, this, m_panels.slot(this, &SettingsController::Button7Click));
    connect(page->EditPodRazdDob, &QLineEdit::returnPressed, this, m_panels.slot(this, &SettingsController::Button7Click));
    connect(page->MenuItem8, &QAction::triggered, this, m_panels.slot(this, &SettingsController::MenuItem8Click));
    connect(page->MenuItem10, &QAction::triggered, this, m_panels.slot(this, &SettingsController::MenuItem10Click));
    connect(page->MenuItem1, &QAction::triggered, this, m_panels.slot(this, &SettingsController::MenuItem1Click));
    connect(page->MenuItem9, &QAction::triggered, this, m_panels.slot(this, &SettingsController::MenuItem9Click));
    connect(page->MenuItem11, &QAction::triggered, this, m_panels.slot(this, &SettingsController::MenuItem11Click));
    connect(page->MenuItem2, &QAction::triggered, this, m_panels.slot(this, &SettingsController::MenuItem2Click));

    // A click or a key that moves to another kind shows that kind's sections.
    connect(page->SGRazd->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = m_page->SGRazd->selectionModel()->selectedRows();
        // Selection changes made while m_state.zagruz is set are skipped, so a selection made from
        // code does not refill the sections; only the first selected row is used.
        if (!m_state.zagruz && !rows.isEmpty())
            m_panels.guarded([this, row = rows.first().row()] { SGRazdCellClick(row); });
    });
    // The secondary button selects the row under it, then opens the list's menu.
    for (auto [grid, menu] : {std::pair{page->SGRazd, page->PMRazd}, std::pair{page->SGPodRazd, page->PMPodRazd}}) {
        // The row under the pointer is made current before the menu opens, so the menu's actions,
        // which read the selected row, act on the row that was clicked; a click outside any row
        // leaves the selection as it was and still opens the menu.
        connect(grid, &QTableView::customContextMenuRequested, this, [grid, menu](const QPoint& pos) {
            const QModelIndex index = grid->indexAt(pos);
            if (index.isValid())
                grid->setCurrentIndex(index);
            menu->popup(grid->viewport()->mapToGlobal(pos));
        });
    }

    connect(page->ComboBoxPodpisi, &QComboBox::currentIndexChanged, this,
            m_panels.slot(this, &SettingsController::ComboBoxPodpisiChange));
    // The signature fields are numbered from 1, as pol_1KeyUp takes them, while mas_podpisi is
    // indexed from 0: field 1 is mas_podpisi[0], and field signatureCount is the last element.
    for (int field = 1; field <= SettingsPage::signatureCount; ++field)
        connect(page->mas_podpisi[field - 1], &QLineEdit::textEdited, this,
                [this, field] { m_panels.guarded([this, field] { pol_1KeyUp(field); }); });
}

void SettingsController::connectRows()
{
    SettingsPage* page = m_page;
    using namespace settings::set1;
    // All seven text rows share one handler that takes the set_1 row number, so another text row
    // needs only its number added to this list.
    for (int row : {serverAddress, serverPort, serverLogin, serverPassword, okudRequisition, okudCard, okpo})
        connect(page->editSet(row), &QLineEdit::textEdited, this,
                [this, row] { m_panels.guarded([this, row] { EditSet3KeyUp(row); }); });
    // toggled and currentIndexChanged also fire when these controls are set from code, not only on
    // user input.
    connect(page->CheckBoxSet2, &QCheckBox::toggled, this, m_panels.slot(this, &SettingsController::CheckBoxSet2Change));
    connect(page->CheckBoxSet7, &QCheckBox::toggled, this, m_panels.slot(this, &SettingsController::CheckBoxSet7Change));
    // While SpeedButton8 is held down, EditSet6 shows its text in plain form, and releasing the
    // button masks it again; the field is the receiver, so these connections go away with it.
    connect(page->SpeedButton8, &QToolButton::pressed, page->EditSet6,
            [page] { page->EditSet6->setEchoMode(QLineEdit::Normal); });
    connect(page->SpeedButton8, &QToolButton::released, page->EditSet6,
            [page] { page->EditSet6->setEchoMode(QLineEdit::Password); });
    connect(page->Button6, &QPushButton::clicked, this, m_panels.slot(this, &SettingsController::Button6Click));
    connect(page->ComboBDemgi, &QComboBox::currentIndexChanged, this, m_panels.slot(this, &SettingsController::ComboBDemgiChange));
    connect(page->ComboBVes1p, &QComboBox::currentIndexChanged, this, m_panels.slot(this, &SettingsController::ComboBVes1pChange));
    connect(page->ComboBVesNp, &QComboBox::currentIndexChanged, this, m_panels.slot(this, &SettingsController::ComboBVesNpChange));
    // textEdited fires only on user edits, so filling the field from code does not call
    // EditOrgChange.
    connect(page->EditOrg, &QLineEdit::textEdited, this, m_panels.slot(this, &SettingsController::EditOrgChange));
    connect(page->Button12, &QPushButton::clicked, this, m_panels.slot(this, &SettingsController::Button12Click));
}
