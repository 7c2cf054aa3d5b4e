#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/panels/DialogPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/WaitPanel.h"
#include "app/settings/SettingsPage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <algorithm>

void TForm1::FormEnable(bool stat)
{
    Rct_Osn_menu->setEnabled(stat);
    Rct_stolovaya->setEnabled(stat);
    Rct_Nastrojki->setEnabled(stat);
}

bool TForm1::panelVisible(const QString& name) const
{
    const QList<QWidget*> panels = findChildren<QWidget*>(name);
    return std::any_of(panels.begin(), panels.end(), [this](const QWidget* panel) { return panel->isVisibleTo(this); });
}

void TForm1::Rct_SoobPokaz(const QString& s)
{
    FormEnable(false);
    Rct_soob->showMessage(s);
}

void TForm1::ButtonSoobClick()
{
    Rct_soob->hide();
    // The floating panels keep the working areas disabled until they close; the unused
    // products panel too, so its list cannot go stale under a changed requisition.
    if (!panelVisible(QStringLiteral("Rct_DobBludo")) && !panelVisible(QStringLiteral("Rct_Copy_Menu")) &&
        !panelVisible(QStringLiteral("Rct_NeispolzProd")))
        FormEnable(true);
}

QString TForm1::Dial(const QString& s)
{
    const QString no = QStringLiteral("Нет");
    if (m_closing)
        return no;
    m_state.resDial.clear();
    FormEnable(false);
    Rct_soobDlg->showQuestion(s);

    // Timers and the still enabled floating panels keep working while the question waits.
    QEventLoop loop;
    QEventLoop* outer = m_dialLoop;
    m_dialLoop = &loop;
    loop.exec();
    m_dialLoop = outer;

    Rct_soobDlg->hide();
    if (!panelVisible(QStringLiteral("Rct_NeispolzProd")) && !panelVisible(QStringLiteral("Rct_Copy_Menu")))
        FormEnable(true);
    if (m_state.resDial.isEmpty())
        m_state.resDial = no;
    return m_state.resDial;
}

void TForm1::ButtonSoob1Click()
{
    m_state.resDial = QStringLiteral("Да");
    if (m_dialLoop)
        m_dialLoop->quit();
}

void TForm1::ButtonSoob2Click()
{
    m_state.resDial = QStringLiteral("Нет");
    if (m_dialLoop)
        m_dialLoop->quit();
}

void TForm1::Rct_inf_Pokaz(bool reg)
{
    Rct_inf->Lab_inf->setText(QStringLiteral("Подождите"));
    if (!reg) {
        Rct_inf->hide();
        return;
    }
    Rct_inf->popUp();
    // Let the panel paint before the caller's long work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
