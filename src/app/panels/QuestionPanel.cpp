#include "app/panels/QuestionPanel.h"

#include "app/panels/DialogPanel.h"
#include "app/panels/Panels.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>

namespace {
const QString yes = QStringLiteral("Да");
const QString no = QStringLiteral("Нет");
} // namespace

QuestionPanel::QuestionPanel(Panels& panels, DialogPanel* dialog)
    : QObject(dialog), m_panels(panels), m_dialog(dialog)
{
    connect(m_dialog->ButtonSoob1, &QPushButton::clicked, this, &QuestionPanel::ButtonSoob1Click);
    connect(m_dialog->ButtonSoob2, &QPushButton::clicked, this, &QuestionPanel::ButtonSoob2Click);
}

bool QuestionPanel::ask(const QString& question)
{
    if (m_closing)
        return false;
    resDial.clear();
    m_panels.FormEnable(false);
    m_dialog->showQuestion(question);

    // Timers and the still enabled floating panels keep working while the question waits.
    QEventLoop loop;
    QEventLoop* outer = m_dialLoop;
    m_dialLoop = &loop;
    loop.exec();
    m_dialLoop = outer;

    m_dialog->hide();
    m_panels.releaseAreas();
    return resDial == yes;
}

void QuestionPanel::close()
{
    // The caller of a waiting question unwinds with "Нет"; the application quits once
    // control is back in the main loop.
    m_closing = true;
    if (m_dialLoop) {
        resDial = no;
        m_dialLoop->quit();
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void QuestionPanel::ButtonSoob1Click()
{
    resDial = yes;
    if (m_dialLoop)
        m_dialLoop->quit();
}

void QuestionPanel::ButtonSoob2Click()
{
    resDial = no;
    if (m_dialLoop)
        m_dialLoop->quit();
}
