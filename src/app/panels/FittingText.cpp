/*
 * Grows a message label and its panel together when the text does not fit the label's classic
 * size.
 */
#include "app/panels/FittingText.h"

#include <QLabel>
#include <algorithm>

namespace {
// The width long texts get, still well inside the smallest window.
constexpr int wideLabelWidth = 520;
} // namespace

void setFittingText(QWidget* panel, QSize panelClassic, QLabel* label, QSize labelClassic, const QString& text)
{
    label->setText(text);
    QSize fitted = labelClassic;
    // The wrapped height at the classic width decides. A 277x77 label needing 120 there is widened
    // to 520, and its height becomes the larger of 77 and the height the text needs at 520.
    if (label->heightForWidth(labelClassic.width()) > labelClassic.height()) {
        fitted.setWidth(std::max(labelClassic.width(), wideLabelWidth));
        fitted.setHeight(std::max(labelClassic.height(), label->heightForWidth(fitted.width())));
    }
    label->setFixedSize(fitted);
    // The panel grows by the label's growth. The 297x148 panel with a label that became 520x90
    // grows by 243x13 to 540x161, and a fitting text leaves it classic.
    panel->setFixedSize(panelClassic + (fitted - labelClassic));
}
