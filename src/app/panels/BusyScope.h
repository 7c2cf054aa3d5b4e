#pragma once

class Panels;

// Disables the working areas and, unless asked not to, shows the wait panel for as long as
// it lives. Leaving the scope, by an exception too, hides the panel it showed and releases
// the areas, so no failure can leave the window disabled.
class BusyScope
{
public:
    enum class Wait { Show, None };

    explicit BusyScope(Panels& panels, Wait wait = Wait::Show);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Panels& m_panels;
    Wait m_wait;
};
