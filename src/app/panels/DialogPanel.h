#pragma once

#include "app/panels/FloatingPanel.h"

class QLabel;
class QPushButton;

// The confirmation panel Rct_soobDlg: a question with the answers "Да" and "Нет".
class DialogPanel : public FloatingPanel
{
    Q_OBJECT
public:
    explicit DialogPanel(QWidget* parent);

    // Puts the question and pops the panel up with the focus on "Да".
    void showQuestion(const QString& s);

    QLabel* LabelSoob1;
    QPushButton* ButtonSoob1;
    QPushButton* ButtonSoob2;
};
