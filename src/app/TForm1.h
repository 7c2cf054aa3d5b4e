#pragma once

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "menu/Kinds.h"
#include "menu/MenuStructure.h"
#include "settings/Deployment.h"
#include "store/Base.h"
#include "store/GridQuery.h"

#include <QWidget>
#include <functional>

class CanteenPage;
class CellEditor;
class CopyMenuPanel;
class GridModel;
class LogoLabel;
class Panels;
class QComboBox;
class QTimer;
class RequisitionMenu;
class SettingsPage;
class TabButton;
class UnusedProductsPanel;
class WeightMenu;

// The main window. It owns the one base connection, the shared run-time state, the pages
// and the message panels; its handlers are split by subsystem over the TForm1_*.cpp files.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // Runs the start-up sequence in the given work folder (the common base must be there).
    TForm1(const Deployment& deployment, const QString& workFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    store::Base& base() { return m_base; }
    AppState& state() { return m_state; }
    const Deployment& deployment() const { return m_deployment; }
    Panels& panels() { return *m_panels; }

    // Working modes.
    void NachUsl(const QString& dat);
    void KnopPokaz(int reg);
    void SB3Click();
    void SB8Click();
    void DateEdit1Change();
    bool isDayMode() const;

    // Tabs.
    void SpeedB1Click();
    void SpeedB5Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // The kind selector of the canteen page.
    void ZapolnComboBoxRazdel();
    void ComboBoxRazdelChange();

    // The canteen page: section choice, grid loading, layout and sorting
    // (TForm1_canteen.cpp, TForm1_layout.cpp, TForm1_sort.cpp).
    void ZapolnComboBoxPodRazdel();
    void ComboBoxPodRazdelChange();
    void Zagruz_tabl_stolov();
    void ObnovitTabl(GridModel* model, const QString& tbl, const store::SortOrder& sort = {});
    store::SortOrder Param_Sort(const QString& tbl) const;
    void ShirColonok(const QString& s);
    void loadRequisitionGrid();
    void loadWeightGrid();
    void ComboBSortNaklChange();
    void ComboBSortGramChange();
    GridModel* naklModel() const;
    GridModel* bludModel() const;
    GridModel* gramModel() const;
    // "Требование-накладная", one item per section of the current kind, "Меню".
    const QStringList& printItems() const { return m_printItems; }
    // PereschetBas with its progress in the wait panel, then the shown grids reloaded.
    void runRecalculation(const QString& code, const QString& kind);

    // The dish base (TForm1_dishes.cpp, TForm1_dishdrag.cpp).
    void SGBludSpisCellClick(int row);
    QString currentDishId() const;
    void Mas_chbx_Change(int row, bool checked);
    void ViborBlud(const QString& znach);
    void FiltrBlud();
    void EditKeyUp(int field); // Edit1KeyUp .. Edit8KeyUp, field 0 for Edit1
    void MenuItem6Click();
    void MenuItem4Click();
    void MenuItem5Click();
    // `y` is the pointer's vertical position within the dish grid's rows.
    void SGBludSpisMouseDown(double y, Qt::MouseButton button);
    void SGBludSpisMouseMove(double y);
    void SGBludSpisMouseUp(double y);

    // The settings page: kinds and sections (TForm1_menu.cpp), signatures
    // (TForm1_signatures.cpp), settings rows and old menus (TForm1_settings.cpp).
    // Reloads the kinds list and selects the kind with that id (else the first one).
    void loadKindsList(qint64 kindId = 0);
    void SGRazdCellClick(int row);
    void ZapolnSGPodRazd();
    std::optional<menu::Kind> selectedKind() const;
    std::optional<menu::Section> selectedSection() const;
    void Button8Click();
    void Button7Click();
    void MenuItem8Click();
    void MenuItem10Click();
    void MenuItem1Click();
    void MenuItem9Click();
    void MenuItem11Click();
    void MenuItem2Click();
    void ZapolnComboBoxPodpisi();
    void ComboBoxPodpisiChange();
    void pol_1KeyUp(int field); // the signature field 1..14
    void EditSet3KeyUp(int row); // the text field of that set_1 row
    void CheckBoxSet2Change();
    void CheckBoxSet7Change();
    void ComboBDemgiChange();
    void ComboBVes1pChange();
    void ComboBVesNpChange();
    void Button6Click();
    // Makes the chosen JPEG file the logo (the part of Button6Click after the file dialog).
    void useLogoFile(const QString& path);
    void EditOrgChange();
    void Button12Click();

    // The full recalculation a base asks for when it is opened.
    void Timer2Timer();
    void runPendingRecalculation();

    QWidget* Rct_Osn_menu;
    TabButton* Rct_Tab_1; // "Столовая"
    TabButton* Rct_Tab_5; // "Настройка"
    LogoLabel* ImageLogo;
    CanteenPage* Rct_stolovaya;
    SettingsPage* Rct_Nastrojki;
    QTimer* Timer2;

    // Requisition and weight editing: the cell editor, the popup menus, the unused products
    // (TForm1_requisition.cpp).
    void StringGridCellClick();
    void EditNaklRedaktKeyDown(int key);
    void MenuItem13Click();
    void MenuItem14Click();
    void MenuItem17Click();
    void MenuItem12Click();
    void MenuItem28Click();
    void MenuItem7Click();
    void MenuItem3Click();
    void MenuItem26Click();
    // Asks, deletes the product everywhere and reloads the requisition grid; true when deleted.
    bool DelProd(bool fromRequisition, const QString& prod, const QString& id);
    void Button10Click();
    void Button11Click();
    void SpeedButton4Click();
    CellEditor* EditNaklRedakt;
    RequisitionMenu* PMNakl;
    WeightMenu* PMGramBlud;
    UnusedProductsPanel* Rct_NeispolzProd;

    // Day menus (TForm1_days.cpp).
    void SB1Click();
    void SB2Click();
    void SpeedButton7Click();
    void Button9Click();
    CopyMenuPanel* Rct_Copy_Menu;

signals:
    // The print items changed with the current kind.
    void printItemsChanged();
    // NachUsl has read the settings rows of the base it opened into state(): the settings
    // page shows them from there.
    void settingsLoaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildTabBar();
    void connectControls();
    void centreOnScreen();
    void FormCreate();
    QString openBase();
    void loadSettings(bool opened);
    void resetCanteenPage();
    void showKinds(const QStringList& kinds);
    void showActiveArea();
    // A slot running a method of the window through the panels' guard.
    auto guardedSlot(void (TForm1::*method)()) { return m_panels->slot(this, method); }

    void connectCanteen();
    void connectSettings();
    void showSettings();
    void openKindDialog(menu::NameMode mode);
    QString RenameRazd(qint64 kindId, const QString& newName, menu::NameMode mode);
    void sectionsChanged(qint64 kindId);
    void showLogo(bool on);
    void storePrecision(int row, QComboBox* list, int& decimals);
    void loadRequisitionArea();
    void loadDishBaseArea();
    void hideSectionContent();
    void recalculate(const QString& code, const QString& kind);
    void restoreSort(int choiceRow, int directionRow, bool requisition);
    void RBSortChange(int row, const QString& direction, bool checked);
    void showDishList(int row);
    void showDayCost(bool zero);
    void buildRequisitionEditing();
    void saveRequisitionCell();
    void saveWeightCell();
    void showStoredRow(GridModel* model, const QString& table, int row);
    void showWeightChange(int row);
    void buildDayMenus();
    void ZapisMasBludPeretask(int y, int num);
    int dishRowAt(double y) const;
    void placeDragHint(double y);

    Deployment m_deployment;
    store::Base m_base;
    AppState m_state;
    Panels* m_panels = nullptr;
    QStringList m_printItems;
};
