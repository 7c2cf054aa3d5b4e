/*
 * The panels are locked for the scope's lifetime: the constructor disables the form and may show
 * the wait panel, and the destructor undoes exactly what the constructor did.
 */
#include "app/panels/BusyScope.h"

#include "app/panels/Panels.h"

BusyScope::BusyScope(Panels& panels, Wait wait) : m_panels(panels), m_wait(wait)
{
    m_panels.FormEnable(false);
    if (m_wait == Wait::Show)
        m_panels.Rct_inf_Pokaz(true);
}

BusyScope::~BusyScope()
{
    if (m_wait == Wait::Show)
        m_panels.Rct_inf_Pokaz(false);
    // Released in every mode, including Wait::None.
    m_panels.releaseAreas();
}
