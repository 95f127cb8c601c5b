#pragma once

#include "core/LoadCycle.h"
#include "rewards/GridPanel.h"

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
    void SHELFRUN() { shelf.present(); }
    void SHELFresize() { shelf.resize(); }
    void SHELFout() { shelf.out(); }

    Navigation& m_navigation;
    GridPanel shelf;
    LoadCycle m_load;
};

} // namespace tirvo
