/*
 * Shows a grid panel without boxes, at once when the cache has data and otherwise after a request.
 * Both ways end in `SHELFRUN`, while a pull on the panel goes straight to `SHELFonline`.
 */
#include "rewards/ShelfScreen.h"

namespace tirvo {

ShelfScreen::ShelfScreen(const ScreenKit& kit, const Clip& view)
    : m_navigation(kit.navigation),
      shelf(kit, ScreenId::Shelf, view, {.reload = [this] { SHELFonline(); }}),
      m_load(kit, {.cache = "shelf", .reader = "SHELFFILE", .mode = CoreMode::Badges},
             [this] { SHELFFILE(); })
{
    kit.navigation.add(ScreenId::Shelf, *this);
    kit.operations.add("SHELFINI", [this] { SHELFINI(); });
    kit.operations.add("SHELFonline", [this] { SHELFonline(); });
    kit.operations.add("SHELFout", [this] { SHELFout(); });
}

void ShelfScreen::SHELFINI()
{
    m_navigation.SETM();
    SHELFFILE();
}

void ShelfScreen::SHELFFILE()
{
    if (m_load.fromCache())
        SHELFRUN();
    else
        SHELFonline();
}

void ShelfScreen::SHELFonline()
{
    // The reply's data is ignored, as there are no boxes to fill; its arrival alone presents the
    // panel.
    m_load.request([this](auto&, auto&) { SHELFRUN(); });
}

} // namespace tirvo
