#include "app/settings/SettingsPage.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rct_Nastrojki"));
    GroupBoxRazd = addGroup(QStringLiteral("GroupBoxRazd"), QStringLiteral("Вид меню"));
    GroupBoxPodRazd = addGroup(QStringLiteral("GroupBoxPodRazd"), QStringLiteral("Раздел меню"));
    GroupBoxPodpisi = addGroup(QStringLiteral("GroupBoxPodpisi"), QStringLiteral("Подписи раздела"));
    GroupBox4 = addGroup(QStringLiteral("GroupBox4"), QString());
    GroupBox5 = addGroup(QStringLiteral("GroupBox5"), QString());
    GroupBoxToch =
        addGroup(QStringLiteral("GroupBoxToch"), QStringLiteral("Количество знаков после запятой"));
    GroupBoxDelMenu = buildDeletionGroup();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(GroupBoxRazd, 0, 0, 2, 1);
    layout->addWidget(GroupBoxPodRazd, 0, 1, 2, 1);
    layout->addWidget(GroupBoxPodpisi, 2, 0, 2, 2);
    layout->addWidget(GroupBox4, 0, 2);
    layout->addWidget(GroupBox5, 1, 2);
    layout->addWidget(GroupBoxToch, 2, 2);
    layout->addWidget(GroupBoxDelMenu, 3, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    for (int row = 0; row < 4; ++row)
        layout->setRowStretch(row, 1);
}

QGroupBox* SettingsPage::addGroup(const QString& name, const QString& title)
{
    auto* group = new QGroupBox(title, this);
    group->setObjectName(name);
    return group;
}

QGroupBox* SettingsPage::buildDeletionGroup()
{
    QGroupBox* group = addGroup(QStringLiteral("GroupBoxDelMenu"), QStringLiteral("Удалить старое меню"));
    DateEdit4 = new QDateEdit(group);
    DateEdit4->setObjectName(QStringLiteral("DateEdit4"));
    DateEdit4->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit4->setCalendarPopup(true);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("начиная до даты ..."), group));
    layout->addWidget(DateEdit4);
    layout->addStretch();
    return group;
}
