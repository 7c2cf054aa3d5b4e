/*
 * Builds the "Информация" message panel, whose single button gets a caption drawn from six
 * cheerful texts. The Mersenne Twister generator is seeded with a constant in the constructor, so
 * each panel instance draws the same caption sequence in every run. showMessage fits the text,
 * draws, pops up and focuses the button.
 */
#include "app/panels/InfoPanel.h"

#include "app/panels/FittingText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A fixed seed, so the caption sequence does not vary between runs.
constexpr std::mt19937::result_type captionSeed = 5489u;
const QSize panelSize(260, 148);
const QSize labelSize(246, 73);
} // namespace

InfoPanel::InfoPanel(QWidget* parent)
    : FloatingPanel(QStringLiteral("Rct_soob"), QStringLiteral("Информация"), panelSize, parent),
      m_random(captionSeed)
{
    LabelSoob = new QLabel(this);
    LabelSoob->setObjectName(QStringLiteral("LabelSoob"));
    LabelSoob->setFixedSize(labelSize);
    LabelSoob->setAlignment(Qt::AlignCenter);
    LabelSoob->setWordWrap(true);
    // Messages carry names the user typed and texts a server sent: never markup.
    LabelSoob->setTextFormat(Qt::PlainText);

    ButtonSoob = new QPushButton(this);
    ButtonSoob->setObjectName(QStringLiteral("ButtonSoob"));
    // Wider than the classic 100: "Восхитительно!" must not be clipped in the desktop font.
    ButtonSoob->setFixedSize(124, 34);

    body()->setContentsMargins(6, 4, 6, 6);
    body()->addWidget(LabelSoob, 0, Qt::AlignHCenter);
    body()->addStretch();
    body()->addWidget(ButtonSoob, 0, Qt::AlignHCenter);
}

const QStringList& InfoPanel::captions()
{
    // Built once on first use and shared by every panel; its six entries match the 1..6 range
    // drawn in showMessage.
    static const QStringList texts{QStringLiteral("Превосходно!"),   QStringLiteral("Замечательно!"),
                                   QStringLiteral("Великолепно!"),   QStringLiteral("Шикарно!"),
                                   QStringLiteral("Восхитительно!"), QStringLiteral("Удивительно!")};
    return texts;
}

void InfoPanel::showMessage(const QString& s)
{
    setFittingText(this, panelSize, LabelSoob, labelSize, s);
    // Drawing 1 to 6 and subtracting 1 indexes the six captions 0 to 5; for example, a draw of 5
    // picks "Восхитительно!".
    std::uniform_int_distribution<int> draw(1, 6);
    ButtonSoob->setText(captions().at(draw(m_random) - 1));
    popUp();
    // Focus is set after popUp, so Enter dismisses the message.
    ButtonSoob->setFocus();
}
