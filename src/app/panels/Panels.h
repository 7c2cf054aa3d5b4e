#pragma once

#include "calc/Recalculation.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class DialogPanel;
class EngineError;
class InfoPanel;
class NameDialog;
class QuestionPanel;
class Questions;
class QWidget;
class WaitPanel;

// The message panels as one service for every page: the information panel, the question,
// the wait panel and the name dialog, floating over the window, and the working areas
// they disable. It also runs handlers so that an unexpected error is shown and the window
// restored.
class Panels : public QObject
{
    Q_OBJECT
public:
    // The panels float over `window`; `workingAreas` are disabled while one is open.
    Panels(QWidget* window, QList<QWidget*> workingAreas);
    ~Panels() override;

    // Shows a message in the information panel; its button releases the areas.
    void Rct_SoobPokaz(const QString& s);
    void ButtonSoobClick();

    // Asks a question and returns "Да" or "Нет".
    QString Dial(const QString& s);
    // Answers the questions from now on (nullptr: the question panel again).
    void answerQuestionsWith(Questions* questions);
    // The window closes: a waiting question gets "Нет".
    void windowClosing();

    // Shows ("Подождите") or hides the wait panel.
    void Rct_inf_Pokaz(bool reg);
    // Runs long work with the areas disabled and its progress texts in the wait panel.
    void runWithProgress(const std::function<void(const calc::RecalculationProgress&)>& work);

    void FormEnable(bool stat);
    // Enables the areas unless an open floating panel keeps them disabled until it closes.
    void releaseAreas();
    // Whether a floating panel of that name exists and is shown.
    bool panelVisible(const QString& name) const;

    // Turns an engine failure into the text of the error box (the engine's text when unset).
    void setErrorText(std::function<QString(const EngineError&)> describe) { m_describe = std::move(describe); }
    // Runs a handler. An unexpected error ends it: the wait panel is hidden, the areas
    // released and the error box shows the engine's text.
    void guarded(const std::function<void()>& action);
    // A slot running a method of `owner` through guarded().
    template <class Owner>
    auto slot(Owner* owner, void (Owner::*method)())
    {
        return [this, owner, method] { guarded([owner, method] { (owner->*method)(); }); };
    }

    InfoPanel* Rct_soob;
    DialogPanel* Rct_soobDlg;
    WaitPanel* Rct_inf;
    NameDialog* Rct_DobBludo; // the name dialog shared by the naming operations

private:
    void showError(const QString& text);

    QWidget* m_window;
    QList<QWidget*> m_areas;
    QuestionPanel* m_questionPanel;
    Questions* m_questions;
    std::function<QString(const EngineError&)> m_describe;
};
