/*
 * Builds the floating panels over the window and coordinates the working areas around them.
 * Showing a panel disables the areas with FormEnable(false). Closing one calls releaseAreas, which
 * re-enables the areas only when no floating panel of a holding name is still visible. Questions
 * go to the question panel unless answerQuestionsWith installed another answerer. guarded catches
 * a handler's exceptions, hides the wait panel, releases the areas and opens a non-blocking error
 * box; runWithProgress routes progress texts into the wait panel.
 */
#include "app/panels/Panels.h"

#include "app/panels/BusyScope.h"
#include "app/panels/DialogPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/NameDialog.h"
#include "app/panels/QuestionPanel.h"
#include "app/panels/WaitPanel.h"
#include "store/Error.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

Panels::Panels(QWidget* window, QList<QWidget*> workingAreas)
    : QObject(window), m_window(window), m_areas(std::move(workingAreas))
{
    Rct_DobBludo = new NameDialog(*this, window);
    Rct_soob = new InfoPanel(window);
    Rct_soobDlg = new DialogPanel(window);
    Rct_inf = new WaitPanel(window);
    // The question panel drives Rct_soobDlg, so it must be created after it; questions are
    // answered by it until answerQuestionsWith replaces it.
    m_questionPanel = new QuestionPanel(*this, Rct_soobDlg);
    m_questions = m_questionPanel;
    connect(Rct_soob->ButtonSoob, &QPushButton::clicked, this, &Panels::ButtonSoobClick);
}

Panels::~Panels() = default;

void Panels::FormEnable(bool stat)
{
    for (QWidget* area : m_areas)
        area->setEnabled(stat);
}

void Panels::releaseAreas()
{
    // The unused products panel too, so its list cannot go stale under a changed requisition.
    static const QStringList holding{QStringLiteral("Rct_soob"), QStringLiteral("Rct_soobDlg"),
                                     QStringLiteral("Rct_DobBludo"), QStringLiteral("Rct_Copy_Menu"),
                                     QStringLiteral("Rct_NeispolzProd")};
    // Each holding name is checked through panelVisible. For example, if Rct_soobDlg is still open
    // when the information panel's button is clicked, the areas stay disabled until that dialog
    // also closes.
    if (std::none_of(holding.begin(), holding.end(), [this](const QString& name) { return panelVisible(name); }))
        FormEnable(true);
}

bool Panels::panelVisible(const QString& name) const
{
    // findChildren searches the whole widget tree below the window, and several widgets may share
    // a name; one visible match is enough to report the panel as open.
    const QList<QWidget*> panels = m_window->findChildren<QWidget*>(name);
    return std::any_of(panels.begin(), panels.end(),
                       [this](const QWidget* panel) { return panel->isVisibleTo(m_window); });
}

void Panels::Rct_SoobPokaz(const QString& s)
{
    // The areas are disabled before the message shows, so nothing behind the panel can be clicked
    // while it is up.
    FormEnable(false);
    Rct_soob->showMessage(s);
}

void Panels::ButtonSoobClick()
{
    Rct_soob->hide();
    releaseAreas();
}

QString Panels::Dial(const QString& s)
{
    // The answerer's bool is turned back into the literal words callers compare against.
    return m_questions->ask(s) ? QStringLiteral("Да") : QStringLiteral("Нет");
}

void Panels::answerQuestionsWith(Questions* questions)
{
    m_questions = questions ? questions : m_questionPanel;
}

void Panels::windowClosing()
{
    m_questionPanel->close();
}

void Panels::Rct_inf_Pokaz(bool reg)
{
    // The text is reset on every call, hiding included, so a progress text left by runWithProgress
    // never reappears the next time the panel shows.
    Rct_inf->Lab_inf->setText(QStringLiteral("Подождите"));
    if (!reg) {
        Rct_inf->hide();
        return;
    }
    Rct_inf->popUp();
    // Let the panel paint before the caller's long work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Panels::runWithProgress(const std::function<void(const calc::RecalculationProgress&)>& work)
{
    const BusyScope busy(*this);
    // Each progress step sets the label and processes pending events except user input. The new
    // text can then paint, but clicks and keys cannot reach the window in the middle of the work.
    work([this](const QString& text) {
        Rct_inf->Lab_inf->setText(text);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void Panels::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EngineError& error) {
        // Engine failures use the installed describer when one is set. Exceptions of any other
        // type are not caught here and keep propagating.
        showError(m_describe ? m_describe(error) : error.text());
    } catch (const std::exception& error) {
        // what() returns bytes in the local 8-bit encoding.
        showError(QString::fromLocal8Bit(error.what()));
    }
}

void Panels::showError(const QString& text)
{
    // The wait panel is hidden before releasing, because releaseAreas does not consider it;
    // without this step it would stay over the window behind the error box.
    Rct_inf_Pokaz(false);
    releaseAreas();
    // Window-modal without a nested loop: the handler that failed has already ended.
    auto* box = new QMessageBox(QMessageBox::Critical, m_window->windowTitle(), text, QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("errorBox"));
    // open() returns at once, and the box deletes itself when it is dismissed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
