#pragma once

#include "menu/Kinds.h"
#include "menu/MenuStructure.h"

#include <QObject>
#include <optional>

class Panels;
class QComboBox;
class SettingsPage;
struct AppState;

namespace store {
class Base;
}

// The settings page: the kinds and sections lists, the signatures of a kind, the settings
// rows, the logo and the deletion of old menus. It connects the page's controls to its
// handlers, which keep their given names; the window only shows the page and asks it to
// load its lists.
class SettingsController : public QObject
{
    Q_OBJECT
public:
    SettingsController(store::Base& base, AppState& state, Panels& panels, SettingsPage* page,
                       const QString& siteUrl);

    // Shows the settings rows the working mode loaded into the shared state.
    void showSettings();
    // Reloads the kinds list and selects the kind with that id (else the first one).
    void loadKindsList(qint64 kindId = 0);

    // Kinds and sections.
    void SGRazdCellClick(int row); // a row of the kinds list chosen
    void ZapolnSGPodRazd();        // the sections list of the chosen kind
    std::optional<menu::Kind> selectedKind() const;
    std::optional<menu::Section> selectedSection() const;
    void Button8Click();   // "Добавить" (kind)
    void Button7Click();   // "Добавить" (section)
    void MenuItem8Click(); // "Переименовать" (kind)
    void MenuItem10Click(); // "Копировать" (kind)
    void MenuItem1Click();  // "Удалить" (kind)
    void MenuItem9Click();  // "Переименовать" (section)
    void MenuItem11Click(); // "Копировать" (section)
    void MenuItem2Click();  // "Удалить" (section)

    // Signatures.
    void ZapolnComboBoxPodpisi(); // the kinds offered in "Подписи раздела"
    void ComboBoxPodpisiChange();
    void pol_1KeyUp(int field); // the signature field 1..14

    // Settings rows.
    void EditSet3KeyUp(int row); // the text field of that set_1 row
    void CheckBoxSet2Change();   // "Использовать сервер"
    void CheckBoxSet7Change();   // "Вставлять лого в меню"
    void ComboBDemgiChange();    // "Деньги"
    void ComboBVes1pChange();    // "Вес 1 порции"
    void ComboBVesNpChange();    // "Вес несколь- ких порций"
    void Button6Click();         // "Обзор ..."
    // Makes the chosen JPEG file the logo (the part of Button6Click after the file dialog).
    void useLogoFile(const QString& path);
    void EditOrgChange(); // "Организация"
    void Button12Click(); // "Выполнить" (delete old menus)

signals:
    // Old day menus were deleted: the day's actions must not offer a day that is gone.
    void oldMenusDeleted();

private:
    void connectKinds();
    void connectRows();
    void openKindDialog(menu::NameMode mode);
    QString RenameRazd(qint64 kindId, const QString& newName, menu::NameMode mode);
    void sectionsChanged(qint64 kindId);
    void showLogo(bool on);
    void storePrecision(int row, QComboBox* list, int& decimals);

    store::Base& m_base;
    AppState& m_state;
    Panels& m_panels;
    SettingsPage* m_page;
};
