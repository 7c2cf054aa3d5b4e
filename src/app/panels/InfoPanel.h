#pragma once

#include "app/panels/FloatingPanel.h"

#include <QStringList>
#include <random>

class QLabel;
class QPushButton;

// The information panel Rct_soob: a message and one button whose cheerful caption is drawn
// at random. The generator has a fixed seed, so every run shows the same caption sequence.
class InfoPanel : public FloatingPanel
{
    Q_OBJECT
public:
    explicit InfoPanel(QWidget* parent);

    // Puts the message, draws the caption and pops the panel up with the focus on its button.
    void showMessage(const QString& s);

    static const QStringList& captions();

    QLabel* LabelSoob;
    QPushButton* ButtonSoob;

private:
    std::mt19937 m_random;
};
