/*
 * Creates day menus and copies one day's menu to another. buildDayMenus makes the copy panel and
 * connects its buttons. SB2Click disables the form and pops the panel up with both dates set to
 * today. SpeedButton7Click, or a Button9Click that completes, hides the panel again.
 */
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/days/CopyMenuPanel.h"
#include "days/DayCopy.h"
#include "days/DayCreation.h"

#include <QDateEdit>
#include <QPushButton>
#include <QToolButton>

void TForm1::buildDayMenus()
{
    Rct_Copy_Menu = new CopyMenuPanel(this);
    connect(Rct_stolovaya->SB(1), &QToolButton::clicked, this, guardedSlot(&TForm1::SB1Click));
    connect(Rct_stolovaya->SB(2), &QToolButton::clicked, this, guardedSlot(&TForm1::SB2Click));
    connect(Rct_Copy_Menu->Image2, &QToolButton::clicked, this, guardedSlot(&TForm1::SpeedButton7Click));
    connect(Rct_Copy_Menu->Button9, &QPushButton::clicked, this, guardedSlot(&TForm1::Button9Click));
    for (QDateEdit* date : {Rct_Copy_Menu->DateEdit2, Rct_Copy_Menu->DateEdit3})
        connect(date, &QDateEdit::dateChanged, this, guardedSlot(&TForm1::DateEdit1Change));
}

void TForm1::SB1Click()
{
    const QDate date = Rct_stolovaya->DateEdit1->date();
    const QString question = days::createQuestion(m_state.adr, date);
    // An empty question needs no confirmation; otherwise only yes creates the day. Either way, the
    // mode-1 buttons are shown again.
    if (question.isEmpty() || m_panels->Dial(question) == QStringLiteral("Да"))
        m_panels->Rct_SoobPokaz(days::createDay(m_base, m_state.adr, date));
    KnopPokaz(1);
}

void TForm1::SB2Click()
{
    const QDate today = QDate::currentDate();
    Rct_Copy_Menu->DateEdit2->setDate(today);
    Rct_Copy_Menu->DateEdit3->setDate(today);
    m_panels->FormEnable(false);
    Rct_Copy_Menu->popUp();
}

void TForm1::SpeedButton7Click()
{
    m_panels->FormEnable(true);
    Rct_Copy_Menu->hide();
}

void TForm1::Button9Click()
{
    const QDate from = Rct_Copy_Menu->DateEdit2->date();
    const QDate to = Rct_Copy_Menu->DateEdit3->date();
    const days::CopyCheck check = days::checkCopy(m_state.adr, from, to);
    // A refusal stops the copy with its message, and a question must be answered yes.
    if (!check.refusal.isEmpty()) {
        m_panels->Rct_SoobPokaz(check.refusal);
        return;
    }
    if (!check.question.isEmpty() && m_panels->Dial(check.question) != QStringLiteral("Да"))
        return;
    // The text copyDay returns is shown after the panel hides.
    const QString done = days::copyDay(m_base, m_state.adr, from, to);
    Rct_Copy_Menu->hide();
    m_panels->Rct_SoobPokaz(done);
}
