#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// Shows `text` in `label` of a message panel. A text too long for the label's classic size
// (a message naming a file, with the system's detail) widens and lengthens the label and its
// panel instead of being cut off; a short one keeps the classic sizes.
void setFittingText(QWidget* panel, QSize panelClassic, QLabel* label, QSize labelClassic, const QString& text);
