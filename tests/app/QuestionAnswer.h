#pragma once

// Answers the window's next confirmation from inside its waiting loop.

#include "app/TForm1.h"
#include "app/panels/DialogPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

// Presses "Да" or "Нет" as soon as the confirmation panel shows; the question asked is
// kept in `question` when given.
inline void answerNextQuestion(TForm1& form, bool yes, QString* question = nullptr)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&form, yes, question, poll] {
        if (!form.Rct_soobDlg->isVisible()) {
            QTimer::singleShot(5, &form, *poll);
            return;
        }
        if (question)
            *question = form.Rct_soobDlg->LabelSoob1->text();
        (yes ? form.Rct_soobDlg->ButtonSoob1 : form.Rct_soobDlg->ButtonSoob2)->click();
        *poll = nullptr; // breaks the cycle of the shared handle
    };
    QTimer::singleShot(0, &form, *poll);
}
