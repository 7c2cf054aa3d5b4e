/*
 * Wires the settings page's controls to the window's handlers, each wrapped by guardedSlot or
 * m_panels->guarded. The kinds and sections lists with their menus, the signatures, the server and
 * logo fields, the precisions, the organisation name and the deletion of old days each reach their
 * own handler. settingsLoaded redraws the whole page through showSettings. Text fields use
 * textEdited, so only typing reaches their handlers, not the setText calls in showSettings.
 */
#include "app/TForm1.h"
#include "app/grids/GridModel.h"
#include "app/settings/SettingsPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

void TForm1::connectSettings()
{
    SettingsPage* page = Rct_Nastrojki;
    page->setSiteUrl(m_deployment.url);
    // Every load of settings redraws the page, whichever page is currently shown.
    connect(this, &TForm1::settingsLoaded, this, guardedSlot(&TForm1::showSettings));

    connect(page->Button8, &QPushButton::clicked, this, guardedSlot(&TForm1::Button8Click));
    // Enter in this field acts like a click on Button8, and EditPodRazdDob likewise acts like
    // Button7.
    connect(page->EditRazdDob, &QLineEdit::returnPressed, this, guardedSlot(&TForm1::Button8Click));
    connect(page->Button7, &QPushButton::clicked, this, guardedSlot(&TForm1::Button7Click));
    connect(page->EditPodRazdDob, &QLineEdit::returnPressed, this, guardedSlot(&TForm1::Button7Click));
    connect(page->MenuItem8, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem8Click));
    connect(page->MenuItem10, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem10Click));
    connect(page->MenuItem1, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem1Click));
    connect(page->MenuItem9, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem9Click));
    connect(page->MenuItem11, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem11Click));
    connect(page->MenuItem2, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem2Click));

    // A click or a key that moves to another kind shows that kind's sections.
    connect(page->SGRazd->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = Rct_Nastrojki->SGRazd->selectionModel()->selectedRows();
        // Ignored while zagruz is set and when the change leaves no row selected; only the first
        // selected row is passed on.
        if (!m_state.zagruz && !rows.isEmpty())
            m_panels->guarded([this, row = rows.first().row()] { SGRazdCellClick(row); });
    });
    // The secondary button selects the row under it, then opens the list's menu.
    for (auto [grid, menu] : {std::pair{page->SGRazd, page->PMRazd}, std::pair{page->SGPodRazd, page->PMPodRazd}}) {
        connect(grid, &QTableView::customContextMenuRequested, this, [grid, menu](const QPoint& pos) {
            const QModelIndex index = grid->indexAt(pos);
            if (index.isValid())
                grid->setCurrentIndex(index);
            // For a table view the position arrives in viewport coordinates, so it is mapped to
            // global from the viewport, not from the grid.
            menu->popup(grid->viewport()->mapToGlobal(pos));
        });
    }

    connect(page->ComboBoxPodpisi, &QComboBox::currentIndexChanged, this,
            guardedSlot(&TForm1::ComboBoxPodpisiChange));
    // Signature fields are numbered from 1 for pol_1KeyUp, while mas_podpisi counts from 0: field
    // 1 is mas_podpisi[0].
    for (int field = 1; field <= SettingsPage::signatureCount; ++field)
        connect(page->mas_podpisi[field - 1], &QLineEdit::textEdited, this,
                [this, field] { m_panels->guarded([this, field] { pol_1KeyUp(field); }); });

    // Each edit passes its settings row to EditSet3KeyUp, which needs it to pick the state field.
    for (int row : {3, 4, 5, 6, 8, 9, 10})
        connect(page->editSet(row), &QLineEdit::textEdited, this,
                [this, row] { m_panels->guarded([this, row] { EditSet3KeyUp(row); }); });
    connect(page->CheckBoxSet2, &QCheckBox::toggled, this, guardedSlot(&TForm1::CheckBoxSet2Change));
    connect(page->CheckBoxSet7, &QCheckBox::toggled, this, guardedSlot(&TForm1::CheckBoxSet7Change));
    // Holding SpeedButton8 shows the password in plain text and releasing it masks it again. With
    // EditSet6 as context, the connections end when that field is destroyed.
    connect(page->SpeedButton8, &QToolButton::pressed, page->EditSet6,
            [page] { page->EditSet6->setEchoMode(QLineEdit::Normal); });
    connect(page->SpeedButton8, &QToolButton::released, page->EditSet6,
            [page] { page->EditSet6->setEchoMode(QLineEdit::Password); });
    connect(page->Button6, &QPushButton::clicked, this, guardedSlot(&TForm1::Button6Click));
    // currentIndexChanged also fires when showSettings sets the index, but the blockers there and
    // the zagruz check in storePrecision keep that from storing.
    connect(page->ComboBDemgi, &QComboBox::currentIndexChanged, this, guardedSlot(&TForm1::ComboBDemgiChange));
    connect(page->ComboBVes1p, &QComboBox::currentIndexChanged, this, guardedSlot(&TForm1::ComboBVes1pChange));
    connect(page->ComboBVesNp, &QComboBox::currentIndexChanged, this, guardedSlot(&TForm1::ComboBVesNpChange));
    connect(page->EditOrg, &QLineEdit::textEdited, this, guardedSlot(&TForm1::EditOrgChange));
    connect(page->Button12, &QPushButton::clicked, this, guardedSlot(&TForm1::Button12Click));
}
