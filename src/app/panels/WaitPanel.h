#pragma once

#include "app/panels/FloatingPanel.h"

class QLabel;

// The wait panel Rct_inf: "Подождите" or the progress text of a long operation.
class WaitPanel : public FloatingPanel
{
    Q_OBJECT
public:
    explicit WaitPanel(QWidget* parent);

    QLabel* Lab_inf;
};
