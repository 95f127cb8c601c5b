#pragma once

#include "core/LoadCycle.h"
#include "core/PullToReload.h"
#include "core/Scroller.h"
#include "display/Text.h"

namespace tirvo {

/// The shelf: a header over a grid that holds nothing.
class ShelfScreen : public Screen
{
public:
    ShelfScreen(const ScreenKit& kit, const Clip& view);

    void enter() override { SHELFINI(); }
    void leave() override { SHELFout(); }
    void layOut() override { SHELFresize(); }

private:
    void SHELFINI();
    void SHELFFILE();
    void SHELFonline();
    void SHELFRUN();
    void SHELFcreate();
    void SHELFdown();
    void SHELFup();
    void SHELFresize();
    void SHELFout();

    ScreenKit m_kit;
    Clip shelf;
    Text m_title;
    Text m_subtitle;
    LoadCycle m_load;
    Scroller m_scroller;
    PullToReload m_pull;
    bool shelfreload = false;
};

} // namespace tirvo
