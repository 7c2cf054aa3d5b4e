/*
 * Wires the day-menu actions. SB(1) creates the day base for DateEdit1's date. SB(2) opens the
 * copy panel, its close button shuts it, and Button9 runs the copy. Every handler is connected
 * through m_panels.slot. SB2Click disables the form before showing the panel, and
 * SpeedButton7Click enables it again before hiding it. A date change in either copy date edit is
 * re-emitted as copyDateChanged.
 */
#include "app/days/DaysController.h"

#include "app/AppState.h"
#include "app/canteen/CanteenPage.h"
#include "app/days/CopyMenuPanel.h"
#include "app/panels/Panels.h"
#include "days/DayCopy.h"
#include "days/DayCreation.h"

#include <QDateEdit>
#include <QPushButton>
#include <QToolButton>

DaysController::DaysController(store::Base& base, AppState& state, Panels& panels, CanteenPage* page,
                               QWidget* window)
    : QObject(window), m_base(base), m_state(state), m_panels(panels), m_page(page)
{
    // The panel is parented to the window, so it floats over the whole window.
    Rct_Copy_Menu = new CopyMenuPanel(window);
    connect(m_page->SB(1), &QToolButton::clicked, this, m_panels.slot(this, &DaysController::SB1Click));
    connect(m_page->SB(2), &QToolButton::clicked, this, m_panels.slot(this, &DaysController::SB2Click));
    connect(Rct_Copy_Menu->Image2, &QToolButton::clicked, this,
            m_panels.slot(this, &DaysController::SpeedButton7Click));
    connect(Rct_Copy_Menu->Button9, &QPushButton::clicked, this, m_panels.slot(this, &DaysController::Button9Click));
    for (QDateEdit* date : {Rct_Copy_Menu->DateEdit2, Rct_Copy_Menu->DateEdit3})
        connect(date, &QDateEdit::dateChanged, this, &DaysController::copyDateChanged);
}

void DaysController::SB1Click()
{
    const QDate date = m_page->DateEdit1->date();
    const QString question = days::createQuestion(m_state.adr, date);
    // An empty question means no confirmation is needed. Otherwise, only the answer "Да" creates
    // the day, and the result is shown as a message.
    if (question.isEmpty() || m_panels.Dial(question) == QStringLiteral("Да"))
        m_panels.Rct_SoobPokaz(days::createDay(m_base, m_state.adr, date));
    // dayCreated is emitted on both branches, including when the answer was not "Да".
    emit dayCreated();
}

void DaysController::SB2Click()
{
    const QDate today = QDate::currentDate();
    // Both dates are reset to today each time the panel opens.
    Rct_Copy_Menu->DateEdit2->setDate(today);
    Rct_Copy_Menu->DateEdit3->setDate(today);
    // The panel keeps the areas disabled until it closes.
    m_panels.FormEnable(false);
    Rct_Copy_Menu->popUp();
}

void DaysController::SpeedButton7Click()
{
    // This undoes SB2Click's FormEnable(false) before the panel is hidden.
    m_panels.FormEnable(true);
    Rct_Copy_Menu->hide();
}

void DaysController::Button9Click()
{
    const QDate from = Rct_Copy_Menu->DateEdit2->date();
    const QDate to = Rct_Copy_Menu->DateEdit3->date();
    const days::CopyCheck check = days::checkCopy(m_state.adr, from, to);
    // A refusal shows its text and leaves the panel open, so other dates can be chosen.
    if (!check.refusal.isEmpty()) {
        m_panels.Rct_SoobPokaz(check.refusal);
        return;
    }
    // If the question is declined, nothing is copied and the panel stays open.
    if (!check.question.isEmpty() && m_panels.Dial(check.question) != QStringLiteral("Да"))
        return;
    // The panel is hidden only after copyDay returns, and then its result text is shown.
    const QString done = days::copyDay(m_base, m_state.adr, from, to);
    Rct_Copy_Menu->hide();
    m_panels.Rct_SoobPokaz(done);
}
