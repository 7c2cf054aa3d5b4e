/*
 * Builds the "Внимание!" yes/no panel on the floating panel frame: a wrapping, centred plain-text
 * question over "Да" and "Нет" buttons. showQuestion fits the text and pops the panel up; what the
 * buttons do is connected elsewhere.
 */
#include "app/panels/DialogPanel.h"

#include "app/panels/FittingText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The classic sizes; setFittingText grows both by the same amount when a question needs more room.
const QSize panelSize(297, 148);
const QSize labelSize(277, 77);
}

DialogPanel::DialogPanel(QWidget* parent)
    : FloatingPanel(QStringLiteral("Rct_soobDlg"), QStringLiteral("Внимание!"), panelSize, parent)
{
    LabelSoob1 = new QLabel(this);
    LabelSoob1->setObjectName(QStringLiteral("LabelSoob1"));
    LabelSoob1->setFixedSize(labelSize);
    LabelSoob1->setAlignment(Qt::AlignCenter);
    LabelSoob1->setWordWrap(true);
    // Questions name dishes and kinds as the user typed them: never markup.
    LabelSoob1->setTextFormat(Qt::PlainText);

    ButtonSoob1 = new QPushButton(QStringLiteral("Да"), this);
    ButtonSoob1->setObjectName(QStringLiteral("ButtonSoob1"));
    ButtonSoob1->setFixedSize(100, 34);
    ButtonSoob2 = new QPushButton(QStringLiteral("Нет"), this);
    ButtonSoob2->setObjectName(QStringLiteral("ButtonSoob2"));
    ButtonSoob2->setFixedSize(100, 34);

    // The stretches on both sides, with 20 pixels between the buttons, keep the pair centred at
    // any panel width.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonSoob1);
    buttons->addSpacing(20);
    buttons->addWidget(ButtonSoob2);
    buttons->addStretch();

    body()->setContentsMargins(9, 2, 9, 6);
    body()->addWidget(LabelSoob1, 0, Qt::AlignHCenter);
    body()->addStretch();
    body()->addLayout(buttons);
}

void DialogPanel::showQuestion(const QString& s)
{
    setFittingText(this, panelSize, LabelSoob1, labelSize, s);
    popUp();
    // Focus moves after popUp, once the panel is visible, so Enter answers "Да".
    ButtonSoob1->setFocus();
}
