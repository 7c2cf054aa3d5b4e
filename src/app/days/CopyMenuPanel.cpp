/*
 * Builds the floating copy panel: a close button in its title, the source and target date edits
 * with their labels, and the run button. They are stacked top to bottom. The panel only lays out
 * the controls.
 */
#include "app/days/CopyMenuPanel.h"

#include "app/panels/TitleCloseButton.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A date edit named for lookup, showing the date as day.month.year with a calendar popup.
QDateEdit* dateEdit(const char* name, QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

CopyMenuPanel::CopyMenuPanel(QWidget* parent)
    : FloatingPanel(QStringLiteral("Rct_Copy_Menu"), QStringLiteral("Копировать меню ..."), QSize(183, 188), parent)
{
    Image2 = addTitleCloseButton(this, QStringLiteral("Image2"));
    DateEdit2 = dateEdit("DateEdit2", this);
    DateEdit3 = dateEdit("DateEdit3", this);
    Button9 = new QPushButton(QStringLiteral("Выполнить"), this);
    Button9->setObjectName(QStringLiteral("Button9"));

    body()->setContentsMargins(12, 8, 12, 10);
    body()->setSpacing(4);
    body()->addWidget(new QLabel(QStringLiteral("С даты ..."), this));
    body()->addWidget(DateEdit2);
    body()->addSpacing(6);
    body()->addWidget(new QLabel(QStringLiteral("на дату ..."), this));
    body()->addWidget(DateEdit3);
    // The stretch pushes the run button to the bottom of the 183×188 panel.
    body()->addStretch();
    body()->addWidget(Button9);
}
