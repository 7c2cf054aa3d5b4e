#pragma once

#include <QWidget>
#include <array>

class DishBaseArea;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class RequisitionArea;
class TabButton;

// The canteen page Rct_stolovaya: the top bar with date, menu choice, action buttons, sort
// groups and mode label; the sub-tab bar; the requisition and dish-base areas. It only holds
// the controls: CanteenController drives them, DaysController the day actions, and the
// window (TForm1) the date, the mode label and which actions show.
class CanteenPage : public QWidget
{
    Q_OBJECT
public:
    explicit CanteenPage(QWidget* parent);

    static constexpr int actionCount = 8;
    // The action button SBn and the 50 x 50 frame Imgn it fills, n = 1..8.
    QToolButton* SB(int n) const { return m_sb.at(n - 1); }
    QWidget* Img(int n) const { return m_img.at(n - 1); }
    static const char* actionHint(int n);

    QWidget* Rct_Top_menu;
    QGroupBox* GroupBox1; // "Дата"
    QDateEdit* DateEdit1;
    QLabel* Label4;
    QGroupBox* GroupBoxMenu; // "Меню"
    QComboBox* ComboBoxRazdel;
    QComboBox* ComboBoxPodRazdel;
    QGroupBox* GroupBox2; // "Действия"
    QGroupBox* GroupBSortNakl;
    QComboBox* ComboBSortNakl;
    QRadioButton* RBSortNakl1;
    QRadioButton* RBSortNakl2;
    QGroupBox* GroupBSortGram;
    QComboBox* ComboBSortGram;
    QRadioButton* RBSortGram1;
    QRadioButton* RBSortGram2;
    QLabel* LabelStatRedakt;

    QWidget* Rct_Dop_menu;
    TabButton* Rectangle9;  // "Требование-накладная"
    TabButton* Rectangle10; // "База блюд"
    RequisitionArea* Rct_Treb_nakl;
    DishBaseArea* Rct_Basa_blud;

private:
    QWidget* buildTopBar();
    QGroupBox* buildDateGroup();
    QGroupBox* buildMenuGroup();
    QGroupBox* buildActionGroup();
    QGroupBox* buildSortGroup(const QString& name, const QStringList& items, QComboBox*& list,
                              QRadioButton*& ascending, QRadioButton*& descending, const QString& prefix);
    QLabel* buildModeLabel();
    QWidget* buildSubTabBar();

    std::array<QWidget*, actionCount> m_img{};
    std::array<QToolButton*, actionCount> m_sb{};
};
