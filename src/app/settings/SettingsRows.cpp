/*
 * Controller side of the settings page: loads saved values into the page's controls and writes
 * each user change back to the base and the in-memory state. showSettings fills the controls under
 * a loading flag and signal blockers, so filling them fires none of their change signals. Each
 * handler then writes one setting, mirrors it in m_state, and shows any refusal text through the
 * panels' message. The logo preview and logo file choice live here too, as does deletion of old
 * menus, which notifies listeners whether or not the deletion throws.
 */
#include "app/settings/SettingsController.h"

#include "app/AppState.h"
#include "app/canteen/LoadingFlag.h"
#include "app/panels/Panels.h"
#include "app/settings/SettingsPage.h"
#include "days/OldDays.h"
#include "settings/Logo.h"
#include "settings/Organisation.h"
#include "settings/ServerPort.h"
#include "settings/SettingRows.h"
#include "store/Base.h"
#include "store/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Whether the connection's base can be read; a base that did not open shows empty settings.
bool baseOpens(store::Base& base)
{
    // handle() is called only to see whether it throws; an EngineError means the base cannot be
    // read.
    try {
        base.handle();
        return true;
    } catch (const EngineError&) {
        return false;
    }
}

} // namespace

void SettingsController::showSettings()
{
    SettingsPage* page = m_page;
    const settings::LoadedSettings& loaded = m_state.settings;
    // Checked before filling, and used later to choose between loading the signature kinds and
    // hiding that group.
    const bool opened = baseOpens(m_base);
    {
        // The loading flag and the blockers last only for this block. storePrecision skips writes
        // while m_state.zagruz is set, and the blocked boxes and lists emit no change signals
        // while their values are set.
        const LoadingFlag loading(m_state.zagruz);
        const QSignalBlocker server(page->CheckBoxSet2);
        const QSignalBlocker logo(page->CheckBoxSet7);
        const QSignalBlocker money(page->ComboBDemgi);
        const QSignalBlocker onePortion(page->ComboBVes1p);
        const QSignalBlocker severalPortions(page->ComboBVesNp);

        page->CheckBoxSet2->setChecked(loaded.useServer);
        page->GroupBox4->setEnabled(loaded.useServer);
        page->EditSet3->setText(loaded.serverAddress);
        page->EditSet4->setText(loaded.serverPortText);
        page->EditSet5->setText(loaded.serverLogin);
        page->EditSet6->setText(loaded.serverPassword);
        page->CheckBoxSet7->setChecked(loaded.insertLogo);
        page->GroupBox5->setEnabled(loaded.insertLogo);
        page->EditSet8->setText(loaded.okudRequisition);
        page->EditSet9->setText(loaded.okudCard);
        page->EditSet10->setText(loaded.okpo);
        // The stored decimal counts are used directly as indexes, since each list's index equals
        // its count.
        page->ComboBDemgi->setCurrentIndex(m_state.toch_deng);
        page->ComboBVes1p->setCurrentIndex(m_state.toch_ves1p);
        page->ComboBVesNp->setCurrentIndex(m_state.toch_vesNp);
        page->EditOrg->setText(m_state.organizac);
    }
    // Runs after the block, so the preview follows the loaded logo switch.
    showLogo(loaded.insertLogo);
    if (opened) {
        ZapolnComboBoxPodpisi();
    } else {
        page->ComboBoxPodpisi->clear();
        page->GroupBoxPodpisi->hide();
    }
}

// Stores the text of the field for a set_1 row, which must be a row editSet knows. A non-empty
// result from storeTextField is a refusal: it is shown and m_state is left unchanged. Otherwise
// the matching loaded value is updated.
void SettingsController::EditSet3KeyUp(int row)
{
    const QString text = m_page->editSet(row)->text();
    const QString refusal = settings::storeTextField(m_base, row, text);
    if (!refusal.isEmpty()) {
        m_panels.Rct_SoobPokaz(refusal);
        return;
    }
    settings::LoadedSettings& current = m_state.settings;
    switch (row) {
    case settings::set1::serverAddress:
        current.serverAddress = text;
        break;
    case settings::set1::serverPort:
        current.serverPortText = text;
        // The port is kept twice: as the typed text and as the number checkPort parses from it.
        current.serverPort = settings::checkPort(text).port;
        break;
    case settings::set1::serverLogin:
        current.serverLogin = text;
        break;
    case settings::set1::serverPassword:
        current.serverPassword = text;
        break;
    case settings::set1::okudRequisition:
        current.okudRequisition = text;
        break;
    case settings::set1::okudCard:
        current.okudCard = text;
        break;
    case settings::set1::okpo:
        current.okpo = text;
        break;
    default:
        break;
    }
}

void SettingsController::CheckBoxSet2Change()
{
    const bool on = m_page->CheckBoxSet2->isChecked();
    m_page->GroupBox4->setEnabled(on);
    // Disabling GroupBox4 leaves CheckBoxSet2 usable, since the box lives outside the group. The
    // switch is written to the base before the state is updated.
    settings::setSwitch(m_base, settings::set1::useServer, on);
    m_state.settings.useServer = on;
}

void SettingsController::CheckBoxSet7Change()
{
    const bool on = m_page->CheckBoxSet7->isChecked();
    m_page->GroupBox5->setEnabled(on);
    settings::setSwitch(m_base, settings::set1::insertLogo, on);
    m_state.settings.insertLogo = on;
    showLogo(on);
}

// Shows the preview only when on is true, reading the file at logoPath for m_state.adr. A missing
// or unreadable file gives an empty pixmap while the framed label stays visible.
void SettingsController::showLogo(bool on)
{
    QLabel* preview = m_page->Image3;
    const QString path = settings::logoPath(m_state.adr);
    // Read afresh: the file is replaced under the same name.
    QImageReader reader(path);
    const QImage logo = on && QFile::exists(path) ? reader.read() : QImage();
    preview->setPixmap(logo.isNull() ? QPixmap() : QPixmap::fromImage(logo));
    // Hiding the preview keeps its place, because its size policy retains size when hidden.
    preview->setVisible(on);
}

void SettingsController::Button6Click()
{
    // The dialog opens in m_state.adr and offers only JPEG files; an empty path means the user
    // cancelled.
    const QString path = QFileDialog::getOpenFileName(m_page, QStringLiteral("Логотип"), m_state.adr,
                                                      QStringLiteral("Рисунок JPEG (*.jpg *.jpeg)"));
    if (!path.isEmpty())
        useLogoFile(path);
}

void SettingsController::useLogoFile(const QString& path)
{
    // chooseLogo returns a non-empty message when it refuses the file. Otherwise the preview is
    // read again from disk.
    const QString refusal = settings::chooseLogo(m_state.adr, path);
    if (!refusal.isEmpty()) {
        m_panels.Rct_SoobPokaz(refusal);
        return;
    }
    showLogo(true);
}

void SettingsController::ComboBDemgiChange()
{
    storePrecision(settings::set2::tochDeng, m_page->ComboBDemgi, m_state.toch_deng);
}

void SettingsController::ComboBVes1pChange()
{
    storePrecision(settings::set2::tochVes1p, m_page->ComboBVes1p, m_state.toch_ves1p);
}

void SettingsController::ComboBVesNpChange()
{
    storePrecision(settings::set2::tochVesNp, m_page->ComboBVesNp, m_state.toch_vesNp);
}

// Writes a decimal count. Nothing is written while showSettings holds the loading flag or when the
// list has no selection (index -1). The base is written before the state, so if writePrecision
// throws, the state keeps its old value.
void SettingsController::storePrecision(int row, QComboBox* list, int& decimals)
{
    if (m_state.zagruz || list->currentIndex() < 0)
        return;
    settings::writePrecision(m_base, row, list->currentIndex());
    decimals = list->currentIndex();
}

void SettingsController::EditOrgChange()
{
    const QString name = m_page->EditOrg->text();
    // Each change writes the name to the base as typed, then mirrors it in m_state.
    settings::setOrganisationName(m_base, name);
    m_state.organizac = name;
}

void SettingsController::Button12Click()
{
    // Deletion goes ahead only when the answer to the question for this date is exactly "Да".
    const QDate before = m_page->DateEdit4->date();
    if (m_panels.Dial(days::deleteQuestion(before)) != QStringLiteral("Да"))
        return;
    QString kept;
    try {
        kept = days::deleteOldDays(m_base, m_state.adr, before);
    } catch (...) {
        emit oldMenusDeleted();
        throw;
    }
    // The action buttons must not offer a day that is gone.
    emit oldMenusDeleted();
    // A non-empty text from deleteOldDays is shown after the notice.
    if (!kept.isEmpty())
        m_panels.Rct_SoobPokaz(kept);
}
