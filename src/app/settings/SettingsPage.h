#pragma once

#include <QWidget>
#include <array>

class GridModel;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

// The settings page Rct_Nastrojki: the organisation, the kinds and sections lists, the
// signatures of a kind, the menu server, the document codes, the logo, the decimals and the
// deletion of old menus. It only holds the controls; SettingsController connects and
// drives them.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent);

    static constexpr int signatureCount = 14;

    // The text field bound to row `row` of set_1 (3, 4, 5, 6, 8, 9, 10), else nullptr.
    QLineEdit* editSet(int row) const;
    // The link at the foot of the page.
    void setSiteUrl(const QString& url);

    QLineEdit* EditOrg; // beside "Организация"

    QGroupBox* GroupBoxRazd; // kinds list
    QTableView* SGRazd;
    GridModel* razdModel;
    QLineEdit* EditRazdDob;
    QPushButton* Button8; // "Добавить"
    QMenu* PMRazd;
    QAction* MenuItem8;  // "Переименовать"
    QAction* MenuItem10; // "Копировать"
    QAction* MenuItem1;  // "Удалить"

    QGroupBox* GroupBoxPodRazd; // sections list
    QTableView* SGPodRazd;
    GridModel* podRazdModel;
    QLineEdit* EditPodRazdDob;
    QPushButton* Button7; // "Добавить"
    QMenu* PMPodRazd;
    QAction* MenuItem9;  // "Переименовать"
    QAction* MenuItem11; // "Копировать"
    QAction* MenuItem2;  // "Удалить"

    QGroupBox* GroupBoxPodpisi; // "Подписи раздела"
    QComboBox* ComboBoxPodpisi;
    // pol_1 .. pol_14 at indexes 0 .. 13.
    std::array<QLineEdit*, signatureCount> mas_podpisi{};

    QCheckBox* CheckBoxSet2; // "Использовать сервер"
    QGroupBox* GroupBox4;    // menu server
    QLineEdit* EditSet3;     // "Адрес"
    QLineEdit* EditSet4;     // "Сервер" (the port)
    QLineEdit* EditSet5;     // "Логин"
    QLineEdit* EditSet6;     // "Пароль", masked
    QToolButton* SpeedButton8; // shows the password while held down

    QGroupBox* GroupBoxKod; // document codes
    QLineEdit* EditSet8;    // "ОКУД (требование-накладная)"
    QLineEdit* EditSet9;    // "ОКУД (калькуляция)"
    QLineEdit* EditSet10;   // "ОКПО"

    QCheckBox* CheckBoxSet7; // "Вставлять лого в меню"
    QGroupBox* GroupBox5;    // logo
    QLabel* Image3;          // 50 x 50 preview
    QPushButton* Button6;    // "Обзор ..."

    QGroupBox* GroupBoxToch; // "Количество знаков после запятой"
    QComboBox* ComboBDemgi;  // "Деньги", 0..2
    QComboBox* ComboBVes1p;  // "Вес 1 порции", 0..8
    QComboBox* ComboBVesNp;  // "Вес несколь- ких порций", 0..8

    QGroupBox* GroupBoxDelMenu; // "Удалить старое меню"
    QDateEdit* DateEdit4;       // deletion date
    QPushButton* Button12;      // "Выполнить"

    QLabel* LabelSite; // the program's web page

private:
    QWidget* buildOrganisationRow();
    QGroupBox* buildListGroup(const QString& name, const QString& caption, const QString& prefix,
                              QTableView*& grid, GridModel*& model, QLineEdit*& edit, QPushButton*& button);
    QMenu* buildListMenu(QTableView* grid, QAction*& rename, QAction*& copy, QAction*& remove,
                         const QString& renameName, const QString& copyName, const QString& removeName);
    QGroupBox* buildSignatureGroup();
    QWidget* buildServerGroup();
    QGroupBox* buildCodeGroup();
    QWidget* buildLogoGroup();
    QGroupBox* buildPrecisionGroup();
    QGroupBox* buildDeletionGroup();
};
