#pragma once

#include <QWidget>

class QDateEdit;
class QGroupBox;

// The settings page Rct_Nastrojki. It holds the group boxes of the page; their controls are
// added by the parts that own them. The window connects and drives the controls.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent);

    QGroupBox* GroupBoxRazd;    // kinds list
    QGroupBox* GroupBoxPodRazd; // sections list
    QGroupBox* GroupBoxPodpisi; // "Подписи раздела"
    QGroupBox* GroupBox4;       // menu server
    QGroupBox* GroupBox5;       // logo
    QGroupBox* GroupBoxToch;    // "Количество знаков после запятой"
    QGroupBox* GroupBoxDelMenu; // "Удалить старое меню"
    QDateEdit* DateEdit4;       // deletion date

private:
    QGroupBox* addGroup(const QString& name, const QString& title);
    QGroupBox* buildDeletionGroup();
};
