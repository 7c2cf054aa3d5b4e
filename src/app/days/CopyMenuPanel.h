#pragma once

#include "app/panels/FloatingPanel.h"

class QDateEdit;
class QPushButton;
class QToolButton;

// The copy panel Rct_Copy_Menu: the day menu of one date is copied to another. It only
// holds the controls: DaysController connects them.
class CopyMenuPanel : public FloatingPanel
{
    Q_OBJECT
public:
    explicit CopyMenuPanel(QWidget* parent);

    QDateEdit* DateEdit2;  // "С даты ..."
    QDateEdit* DateEdit3;  // "на дату ..."
    QPushButton* Button9;  // "Выполнить"
    QToolButton* Image2;   // close
};
