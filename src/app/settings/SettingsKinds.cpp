/*
 * Fills the kinds list and the sections list of the settings page, reads the selected row of each,
 * and adds, renames, copies and deletes kinds and sections. Each list is a GridModel whose column
 * 0 holds the id and column 1 the name. The sections list shows the sections of the kind selected
 * in the kinds list, so most changes that touch kinds go through loadKindsList, which reloads the
 * kinds, reselects one and refills the sections. Each change that succeeds sets m_state.izmenSet.
 * The name dialog's callbacks return a refusal text, which is empty when the change went through.
 */
#include "app/settings/SettingsController.h"

#include "app/AppState.h"
#include "app/canteen/LoadingFlag.h"
#include "app/grids/GridLayout.h"
#include "app/grids/GridModel.h"
#include "app/panels/BusyScope.h"
#include "app/panels/NameDialog.h"
#include "app/panels/Panels.h"
#include "app/settings/SettingsPage.h"
#include "menu/Kinds.h"
#include "menu/MenuStructure.h"
#include "menu/Sections.h"
#include "store/GridQuery.h"
#include "store/Naming.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

namespace {

const QString yes = QStringLiteral("Да");

// The id and the name of the selected row of a list, nothing when no row is selected.
std::optional<std::pair<qint64, QString>> selectedRow(QTableView* grid, GridModel* model)
{
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    // After a refill with fewer rows, the selection can point past the model's end; such a row
    // counts as no selection.
    if (rows.isEmpty() || rows.first().row() >= model->rowCount())
        return std::nullopt;
    const int row = rows.first().row();
    return std::make_pair(model->raw(row, 0).toLongLong(), model->raw(row, 1));
}

void layOutList(QTableView* grid, GridModel* model)
{
    layOutColumns(grid, model, {GridColumn{0}, GridColumn{210}});
}

} // namespace

std::optional<menu::Kind> SettingsController::selectedKind() const
{
    const auto row = selectedRow(m_page->SGRazd, m_page->razdModel);
    if (!row)
        return std::nullopt;
    return menu::Kind{row->first, row->second};
}

std::optional<menu::Section> SettingsController::selectedSection() const
{
    const auto row = selectedRow(m_page->SGPodRazd, m_page->podRazdModel);
    if (!row)
        return std::nullopt;
    return menu::Section{row->first, row->second};
}

void SettingsController::loadKindsList(qint64 kindId)
{
    SettingsPage* page = m_page;
    // If the read fails, the list is left empty and laid out before the error goes on to the
    // caller, so the grid never keeps showing the old rows.
    try {
        page->razdModel->setRows(store::selectRows(m_base, QStringLiteral("Razdel")));
    } catch (...) {
        page->razdModel->clear();
        layOutList(page->SGRazd, page->razdModel);
        throw;
    }
    layOutList(page->SGRazd, page->razdModel);
    // With no kinds there is nothing to sign, so the signatures box is hidden.
    if (page->razdModel->rowCount() > 0)
        ZapolnComboBoxPodpisi();
    else
        page->GroupBoxPodpisi->hide();

    // The id is searched as text in column 0; an id that is not found falls back to row 0. With
    // the default 0, the first kind is selected unless some kind has id 0.
    const int found = page->razdModel->findRow(0, QString::number(kindId));
    const int row = found >= 0 ? found : 0;
    if (page->razdModel->rowCount() > 0) {
        {
            // The row is selected under a LoadingFlag on m_state.zagruz, which the selection
            // handler checks, so the sections are not filled by that handler; SGRazdCellClick on
            // the next line then fills them once.
            const LoadingFlag loading(m_state.zagruz);
            page->SGRazd->selectRow(row);
        }
        SGRazdCellClick(row);
    } else {
        // With no kinds, ZapolnSGPodRazd only clears the sections list.
        ZapolnSGPodRazd();
    }
}

// The row argument is ignored: the sections follow the selection model, not the number passed in.
void SettingsController::SGRazdCellClick(int)
{
    ZapolnSGPodRazd();
}

void SettingsController::ZapolnSGPodRazd()
{
    SettingsPage* page = m_page;
    // With no kinds, the sections list is emptied instead of being read for a kind.
    if (page->razdModel->rowCount() == 0) {
        page->podRazdModel->clear();
        layOutList(page->SGPodRazd, page->podRazdModel);
        return;
    }
    const std::optional<menu::Kind> kind = selectedKind();
    // A kinds list that has rows but no selection leaves the sections list as it is.
    if (!kind)
        return;
    try {
        page->podRazdModel->setRows(store::selectRows(m_base, store::sectionTable(kind->name)));
    } catch (...) {
        // A kind whose section table cannot be read shows no sections.
        page->podRazdModel->clear();
    }
    layOutList(page->SGPodRazd, page->podRazdModel);
}

void SettingsController::Button8Click()
{
    QLineEdit* edit = m_page->EditRazdDob;
    const QString refusal = menu::addKind(m_base, edit->text());
    if (!refusal.isEmpty()) {
        m_panels.Rct_SoobPokaz(refusal);
        return;
    }
    m_state.izmenSet = true;
    // The kind that was selected before the add is selected again after the reload, not the new
    // kind.
    const std::optional<menu::Kind> kind = selectedKind();
    loadKindsList(kind ? kind->id : 0);
    edit->clear();
    edit->setFocus();
}

void SettingsController::Button7Click()
{
    QLineEdit* edit = m_page->EditPodRazdDob;
    const std::optional<menu::Kind> kind = selectedKind();
    const QString refusal = menu::addSection(m_base, kind ? kind->id : 0, edit->text());
    if (!refusal.isEmpty()) {
        m_panels.Rct_SoobPokaz(refusal);
        return;
    }
    m_state.izmenSet = true;
    // Adding a section refills only the sections list; the kinds list and its selection stay.
    ZapolnSGPodRazd();
    edit->clear();
    edit->setFocus();
}

void SettingsController::MenuItem8Click()
{
    openKindDialog(menu::NameMode::Rename);
}

void SettingsController::MenuItem10Click()
{
    openKindDialog(menu::NameMode::Copy);
}

void SettingsController::openKindDialog(menu::NameMode mode)
{
    const std::optional<menu::Kind> kind = selectedKind();
    if (!kind)
        return;
    const QString title = mode == menu::NameMode::Rename ? QStringLiteral("Новое название раздела")
                                                         : QStringLiteral("Копировать раздел под именем ...");
    // The dialog gets the current name as its starting text, and the callback hands back the
    // refusal text, empty on success.
    m_panels.Rct_DobBludo->open(title, kind->name, [this, id = kind->id, mode](const QString& text) {
        return RenameRazd(id, text, mode);
    });
}

QString SettingsController::RenameRazd(qint64 kindId, const QString& newName, menu::NameMode mode)
{
    QString refusal;
    {
        // The busy scope covers only the change to the base and ends before the lists are
        // reloaded.
        const BusyScope busy(m_panels);
        refusal = menu::RenameRazd(m_base, kindId, newName, mode);
    }
    if (!refusal.isEmpty())
        return refusal;
    m_state.izmenSet = true;
    // loadKindsList is called without an id, so the selection does not follow the renamed or
    // copied kind.
    loadKindsList();
    return QString();
}

void SettingsController::MenuItem1Click()
{
    const std::optional<menu::Kind> kind = selectedKind();
    if (!kind)
        return;
    // Only the answer "Да" deletes; the kind's name stands on a line of its own in the question.
    if (m_panels.Dial(QStringLiteral("Удалить вид меню ") + QLatin1Char('\n') + kind->name + QLatin1Char('?')) != yes)
        return;
    menu::deleteKind(m_base, kind->id);
    m_state.izmenSet = true;
    loadKindsList();
}

void SettingsController::MenuItem9Click()
{
    const std::optional<menu::Kind> kind = selectedKind();
    const std::optional<menu::Section> section = selectedSection();
    if (!kind || !section)
        return;
    m_panels.Rct_DobBludo->open(QStringLiteral("Новое название подраздела"), section->name,
                       [this, kindId = kind->id, sectionId = section->id](const QString& text) {
                           QString refusal;
                           {
                               const BusyScope busy(m_panels);
                               refusal = menu::renameSection(m_base, kindId, sectionId, text);
                           }
                           // A successful rename reloads the kinds and selects the same kind
                           // again, which also refills its sections.
                           if (refusal.isEmpty())
                               sectionsChanged(kindId);
                           return refusal;
                       });
}

void SettingsController::MenuItem11Click()
{
    const std::optional<menu::Kind> kind = selectedKind();
    const std::optional<menu::Section> section = selectedSection();
    if (!kind || !section)
        return;
    const QList<menu::Kind> kinds = menu::listKinds(m_base);
    QStringList targets;
    for (const menu::Kind& target : kinds)
        targets << target.name;
    m_panels.Rct_DobBludo->openWithTargets(
        QStringLiteral("Копировать подраздел в раздел ..."), targets,
        [this, kinds, kindId = kind->id, sectionId = section->id](const QString& targetName) {
            // The target is looked up by name in the kinds list taken when the dialog opened; a
            // name that matches no kind gives target id 0.
            const auto target = std::find_if(kinds.begin(), kinds.end(),
                                             [&](const menu::Kind& k) { return k.name == targetName; });
            const qint64 targetId = target == kinds.end() ? 0 : target->id;
            QString refusal;
            {
                const BusyScope busy(m_panels);
                refusal = menu::copySection(m_base, kindId, sectionId, targetId);
            }
            if (refusal.isEmpty())
                sectionsChanged(targetId);
            return refusal;
        });
}

void SettingsController::sectionsChanged(qint64 kindId)
{
    m_state.izmenSet = true;
    // Reselecting by id keeps the changed kind in view after the full reload, where a plain reload
    // would select row 0.
    loadKindsList(kindId);
}

void SettingsController::MenuItem2Click()
{
    const std::optional<menu::Kind> kind = selectedKind();
    const std::optional<menu::Section> section = selectedSection();
    if (!kind || !section)
        return;
    if (m_panels.Dial(QStringLiteral("Удалить раздел меню ") + QLatin1Char('\n') + section->name + QLatin1Char('?')) != yes)
        return;
    menu::deleteSection(m_base, kind->id, section->id);
    // Deleting a section refills only the sections list, and the kind stays selected.
    ZapolnSGPodRazd();
    m_state.izmenSet = true;
}
