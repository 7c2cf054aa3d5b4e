#pragma once

#include "app/panels/Questions.h"

#include <QObject>

class DialogPanel;
class Panels;
class QEventLoop;

// Asks in the confirmation panel Rct_soobDlg and waits for the answer in a nested event
// loop, the working areas disabled meanwhile. Closing the window answers "Нет".
class QuestionPanel : public QObject, public Questions
{
    Q_OBJECT
public:
    QuestionPanel(Panels& panels, DialogPanel* dialog);

    bool ask(const QString& question) override;
    // The window closes: a waiting question gets "Нет", later ones are not asked.
    void close();

    void ButtonSoob1Click();
    void ButtonSoob2Click();

private:
    Panels& m_panels;
    DialogPanel* m_dialog;
    QEventLoop* m_dialLoop = nullptr;
    bool m_closing = false;
    QString resDial; // the answer given: "", "Да" or "Нет"
};
