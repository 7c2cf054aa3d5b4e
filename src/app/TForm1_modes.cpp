/*
 * Switches the canteen page between mode 1, browsing dates over the common base, and mode 2,
 * editing one day's base. It reopens the base through NachUsl and shows the matching buttons.
 */
#include "app/Day.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "store/Files.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>

namespace {
// Group widths that fit two, three or five 50-wide buttons after the 9-wide margin.
constexpr int twoButtonsWidth = 118;
constexpr int threeButtonsWidth = 168;
constexpr int fiveButtonsWidth = 268;
} // namespace

bool TForm1::isDayMode() const
{
    // Day mode means a base is open and its path is not the common base path.
    return !m_base.path().isEmpty() && m_base.path() != store::basePath(m_state.adr);
}

void TForm1::KnopPokaz(int reg)
{
    CanteenPage* page = Rct_stolovaya;
    // The date is disabled and every button hidden first, so any reg other than 1 or 2 leaves them
    // that way.
    page->DateEdit1->setEnabled(false);
    for (int n = 1; n <= CanteenPage::actionCount; ++n)
        page->Img(n)->hide();

    if (reg == 1) {
        page->DateEdit1->setEnabled(true);
        page->Img(1)->show();
        page->Img(2)->show();
        const QString date = store::dateText(page->DateEdit1->date());
        // Button 3 appears only when SusFil reports 1 for that date's data.bcs file.
        if (store::SusFil(m_state.adr, QStringLiteral("base/%1/data.bcs").arg(date)) == 1) {
            page->Img(3)->show();
            page->GroupBox2->setFixedWidth(threeButtonsWidth);
        } else {
            page->GroupBox2->setFixedWidth(twoButtonsWidth);
        }
    } else if (reg == 2) {
        for (int n = 4; n <= 8; ++n)
            page->Img(n)->show();
        page->GroupBox2->setFixedWidth(fiveButtonsWidth);
    }
}

void TForm1::SB3Click()
{
    NachUsl(store::dateText(Rct_stolovaya->DateEdit1->date()));
    KnopPokaz(2);
}

void TForm1::SB8Click()
{
    NachUsl(QString());
    KnopPokaz(1);
}

void TForm1::DateEdit1Change()
{
    Rct_stolovaya->Label4->setText(Day(Rct_stolovaya->DateEdit1->date()));
    // In day mode, changing the date leaves the mode-2 buttons as they are.
    if (!isDayMode())
        KnopPokaz(1);
}
