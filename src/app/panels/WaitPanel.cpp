/*
 * Builds the 280×119 wait panel, titled "Информация", whose body holds a single centred, wrapping
 * label that callers fill.
 */
#include "app/panels/WaitPanel.h"

#include <QLabel>
#include <QVBoxLayout>

WaitPanel::WaitPanel(QWidget* parent)
    : FloatingPanel(QStringLiteral("Rct_inf"), QStringLiteral("Информация"), QSize(280, 119), parent)
{
    Lab_inf = new QLabel(this);
    Lab_inf->setObjectName(QStringLiteral("Lab_inf"));
    Lab_inf->setAlignment(Qt::AlignCenter);
    Lab_inf->setWordWrap(true);
    // Plain text, so progress texts are never read as markup.
    Lab_inf->setTextFormat(Qt::PlainText);
    body()->setContentsMargins(6, 4, 6, 4);
    body()->addWidget(Lab_inf);
}
