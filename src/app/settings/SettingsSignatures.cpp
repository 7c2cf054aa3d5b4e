/*
 * Fills the signature kind list and moves signature texts between the base and the page's fields,
 * keyed by the id each kind item carries. ZapolnComboBoxPodpisi reloads the kinds, shows or hides
 * the group, then calls ComboBoxPodpisiChange itself to load the first kind's texts. pol_1KeyUp
 * writes one field back for the kind currently selected.
 */
#include "app/settings/SettingsController.h"

#include "app/AppState.h"
#include "app/settings/SettingsPage.h"
#include "settings/Signatures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>

void SettingsController::ZapolnComboBoxPodpisi()
{
    SettingsPage* page = m_page;
    QComboBox* combo = page->ComboBoxPodpisi;
    const QList<menu::Kind> kinds = settings::signatureKinds(m_base);
    {
        // The blocker keeps the combo box from signalling while it is rebuilt; the texts are
        // loaded once, by the explicit call below.
        const QSignalBlocker blocker(combo);
        combo->clear();
        // The texts are keyed by the kind's id, which each item carries.
        for (const menu::Kind& kind : kinds)
            combo->addItem(kind.name, kind.id);
        // With no kinds the index is -1, so currentData is invalid and ComboBoxPodpisiChange
        // leaves the fields as they are.
        combo->setCurrentIndex(kinds.isEmpty() ? -1 : 0);
    }
    combo->setVisible(!kinds.isEmpty());
    page->GroupBoxPodpisi->setVisible(!kinds.isEmpty());
    ComboBoxPodpisiChange();
}

void SettingsController::ComboBoxPodpisiChange()
{
    SettingsPage* page = m_page;
    const QVariant kindId = page->ComboBoxPodpisi->currentData();
    if (!kindId.isValid())
        return;
    const settings::SignatureTexts texts = settings::readSignatures(m_base, kindId.toLongLong());
    // signatureFieldCount must not exceed the 14 entries of mas_podpisi.
    for (int i = 0; i < settings::signatureFieldCount; ++i)
        page->mas_podpisi[i]->setText(texts[i]);
}

// field is 1-based: field 1 is pol_1, at mas_podpisi[0]. Nothing is written while no kind is
// selected.
void SettingsController::pol_1KeyUp(int field)
{
    SettingsPage* page = m_page;
    const QVariant kindId = page->ComboBoxPodpisi->currentData();
    if (!kindId.isValid())
        return;
    settings::writeSignature(m_base, kindId.toLongLong(), field, page->mas_podpisi[field - 1]->text());
}
