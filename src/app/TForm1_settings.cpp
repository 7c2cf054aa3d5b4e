/*
 * Fills the settings page from the settings loaded for the open base, and writes each edit back to
 * the base and then to the matching field of the in-memory state, so the two stay in step.
 * showSettings fills the switches and precision lists with their signals blocked and zagruz handed
 * to a LoadingFlag, so filling the page stores nothing back. The text fields, switches, precision
 * lists and organisation name each have a handler that stores first and updates the state after. A
 * text field the store refuses shows a message and leaves the state as it was. The logo preview
 * and the deletion of old days are handled here too.
 */
#include "app/TForm1.h"
#include "app/canteen/LoadingFlag.h"
#include "app/settings/SettingsPage.h"
#include "days/OldDays.h"
#include "settings/Logo.h"
#include "settings/Organisation.h"
#include "settings/ServerPassword.h"
#include "settings/ServerPort.h"
#include "settings/SettingRows.h"
#include "store/Error.h"
#include "store/TableOps.h"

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
    // Only EngineError counts as a failed opening; any other exception from handle() leaves this
    // function.
    try {
        base.handle();
        return true;
    } catch (const EngineError&) {
        return false;
    }
}

} // namespace

void TForm1::showSettings()
{
    SettingsPage* page = Rct_Nastrojki;
    const ModeSettings& loaded = m_state.settings;
    // Checked once before filling, so the organisation name and the signatures are read only from
    // a base that opened.
    const bool opened = baseOpens(m_base);
    {
        const LoadingFlag loading(m_state.zagruz);
        // The blockers keep the two switches and three precision lists from reaching their
        // handlers while they are set. The text fields need none, since setText does not emit
        // textEdited, which is the signal their handlers use.
        const QSignalBlocker server(page->CheckBoxSet2);
        const QSignalBlocker logo(page->CheckBoxSet7);
        const QSignalBlocker money(page->ComboBDemgi);
        const QSignalBlocker onePortion(page->ComboBVes1p);
        const QSignalBlocker severalPortions(page->ComboBVesNp);

        page->CheckBoxSet2->setChecked(loaded.useServer);
        page->GroupBox4->setEnabled(loaded.useServer);
        page->EditSet3->setText(loaded.host);
        page->EditSet4->setText(loaded.portText);
        page->EditSet5->setText(loaded.login);
        // The field gets the password back as plain text, while EditSet3KeyUp rereads the stored
        // form into the state.
        page->EditSet6->setText(settings::revealPassword(loaded.serverPassword));
        page->CheckBoxSet7->setChecked(loaded.insertLogo);
        page->GroupBox5->setEnabled(loaded.insertLogo);
        page->EditSet8->setText(loaded.okudRequisition);
        page->EditSet9->setText(loaded.okudCard);
        page->EditSet10->setText(loaded.okpo);
        // The precisions are list indexes: storePrecision writes the chosen index itself, so index
        // 2 is stored as 2.
        page->ComboBDemgi->setCurrentIndex(m_state.toch_deng);
        page->ComboBVes1p->setCurrentIndex(m_state.toch_ves1p);
        page->ComboBVesNp->setCurrentIndex(m_state.toch_vesNp);
        m_state.organizac = opened ? settings::organisationName(m_base) : QString();
        page->EditOrg->setText(m_state.organizac);
    }
    // Outside the block, so the preview follows the loaded switch without passing through
    // CheckBoxSet7Change.
    showLogo(loaded.insertLogo);
    if (opened) {
        ZapolnComboBoxPodpisi();
    } else {
        // Without an open base, the signatures list is emptied and its group hidden rather than
        // read.
        page->ComboBoxPodpisi->clear();
        page->GroupBoxPodpisi->hide();
    }
}

// The row is the settings row of the edited field, one of 3, 4, 5, 6, 8, 9 or 10 as connected in
// connectSettings. The text is stored before anything else; a non-empty refusal is shown and the
// in-memory setting stays unchanged.
void TForm1::EditSet3KeyUp(int row)
{
    const QString text = Rct_Nastrojki->editSet(row)->text();
    const QString refusal = settings::storeTextField(m_base, row, text);
    if (!refusal.isEmpty()) {
        m_panels->Rct_SoobPokaz(refusal);
        return;
    }
    ModeSettings& current = m_state.settings;
    switch (row) {
    case settings::set1::serverAddress:
        current.host = text;
        break;
    case settings::set1::serverPort:
        current.portText = text;
        // The port follows portText through settings::checkPort, so the two change together.
        current.port = quint16(settings::checkPort(text).port);
        break;
    case settings::set1::serverLogin:
        current.login = text;
        break;
    case settings::set1::serverPassword:
        // As stored, like the value NachUsl reads.
        current.serverPassword = store::SchitDan(m_base, QStringLiteral("set_1"), QStringLiteral("Setting"),
                                                 QString::number(row), 0);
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
    // Other rows are stored in the base but keep no copy in the state.
    default:
        break;
    }
}

void TForm1::CheckBoxSet2Change()
{
    const bool on = Rct_Nastrojki->CheckBoxSet2->isChecked();
    Rct_Nastrojki->GroupBox4->setEnabled(on);
    // The group of server fields is enabled only while the switch is on; the base is written
    // before the state.
    settings::setSwitch(m_base, settings::set1::useServer, on);
    m_state.settings.useServer = on;
}

void TForm1::CheckBoxSet7Change()
{
    const bool on = Rct_Nastrojki->CheckBoxSet7->isChecked();
    Rct_Nastrojki->GroupBox5->setEnabled(on);
    settings::setSwitch(m_base, settings::set1::insertLogo, on);
    m_state.settings.insertLogo = on;
    showLogo(on);
}

void TForm1::showLogo(bool on)
{
    QLabel* preview = Rct_Nastrojki->Image3;
    // The preview shows the logo file under adr only when `on` is set and the file exists. An
    // unreadable file gives a null image and so an empty pixmap, and the label is hidden when `on`
    // is off.
    const QString path = settings::logoPath(m_state.adr);
    // Read afresh: the file is replaced under the same name.
    QImageReader reader(path);
    const QImage logo = on && QFile::exists(path) ? reader.read() : QImage();
    preview->setPixmap(logo.isNull() ? QPixmap() : QPixmap::fromImage(logo));
    preview->setVisible(on);
}

void TForm1::Button6Click()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Логотип"), m_state.adr,
                                                      QStringLiteral("Рисунок JPEG (*.jpg *.jpeg)"));
    // An empty path means the dialog was cancelled, and nothing changes.
    if (!path.isEmpty())
        useLogoFile(path);
}

void TForm1::useLogoFile(const QString& path)
{
    // chooseLogo returns a non-empty text when it refuses the file; the preview is redrawn only
    // when it accepts.
    const QString refusal = settings::chooseLogo(m_state.adr, path);
    if (!refusal.isEmpty()) {
        m_panels->Rct_SoobPokaz(refusal);
        return;
    }
    showLogo(true);
}

void TForm1::ComboBDemgiChange()
{
    storePrecision(settings::set2::tochDeng, Rct_Nastrojki->ComboBDemgi, m_state.toch_deng);
}

void TForm1::ComboBVes1pChange()
{
    storePrecision(settings::set2::tochVes1p, Rct_Nastrojki->ComboBVes1p, m_state.toch_ves1p);
}

void TForm1::ComboBVesNpChange()
{
    storePrecision(settings::set2::tochVesNp, Rct_Nastrojki->ComboBVesNp, m_state.toch_vesNp);
}

// Shared by the three precision lists: `row` is the set2 row and `decimals` is the state field to
// update. While zagruz is set, or when the list has no current item (index -1), nothing is stored.
void TForm1::storePrecision(int row, QComboBox* list, int& decimals)
{
    if (m_state.zagruz || list->currentIndex() < 0)
        return;
    settings::writePrecision(m_base, row, list->currentIndex());
    decimals = list->currentIndex();
}

void TForm1::EditOrgChange()
{
    const QString name = Rct_Nastrojki->EditOrg->text();
    settings::setOrganisationName(m_base, name);
    m_state.organizac = name;
}

void TForm1::Button12Click()
{
    const QDate before = Rct_Nastrojki->DateEdit4->date();
    // Any answer other than "Да" leaves the days as they are.
    if (m_panels->Dial(days::deleteQuestion(before)) != QStringLiteral("Да"))
        return;
    QString kept;
    try {
        kept = days::deleteOldDays(m_base, m_state.adr, before);
    } catch (...) {
        // DateEdit1Change runs on the failure path as well, before the exception goes on, for the
        // reason given below.
        DateEdit1Change();
        throw;
    }
    // The action buttons must not offer a day that is gone.
    DateEdit1Change();
    // The returned text is shown only when deleteOldDays has something to report, and only after
    // the refresh.
    if (!kept.isEmpty())
        m_panels->Rct_SoobPokaz(kept);
}
