#pragma once

// Answers the window's questions directly, without the question panel.

#include "app/panels/Panels.h"
#include "app/panels/Questions.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

// While it lives, every question goes to it: it gives the queued answers in turn and keeps
// the questions asked. A question without a queued answer fails the test and gets "Нет".
class Answers : public Questions
{
public:
    explicit Answers(Panels& panels) : m_panels(panels) { m_panels.answerQuestionsWith(this); }
    ~Answers() override { m_panels.answerQuestionsWith(nullptr); }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    // Queues the answer to the next question.
    void next(bool yes) { m_answers << yes; }
    // The last question asked, "" when none was.
    QString last() const { return asked.isEmpty() ? QString() : asked.last(); }

    bool ask(const QString& question) override
    {
        asked << question;
        EXPECT_FALSE(m_answers.isEmpty()) << "unexpected question: " << question.toStdString();
        return m_answers.isEmpty() ? false : m_answers.takeFirst();
    }

    QStringList asked;

private:
    Panels& m_panels;
    QList<bool> m_answers;
};
