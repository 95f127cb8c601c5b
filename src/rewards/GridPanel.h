#pragma once

#include "core/PullToReload.h"
#include "core/ScreenKit.h"
#include "core/Scroller.h"
#include "display/Text.h"

namespace tirvo {

/// What the badges screen and the shelf share: a header over a centred grid of boxes, which slides
/// in, scrolls and is pulled down to reload.
class GridPanel
{
public:
    struct Handlers
    {
        Action reload;
        Action slidIn; ///< once for each build
        /// Hears the number of a tapped box, from 1, and tells whether that opened something.
        std::function<bool(int)> tapped;
    };

    GridPanel(const ScreenKit& kit, ScreenId id, const Clip& view, Handlers handlers);

    /// Removes the boxes.
    void clear() const { boxplace.clear(); }
    void add(const Clip& box);
    /// Ends a build: slides in from below, or back up after a pull.
    void present();
    /// Lays the grid out for the stage as it is now, and settles.
    void resize();
    void out();

private:
    void arrange() const;
    void down(const Clip& box);
    void up(const Clip& box);
    void settle();
    void arrive();

    ScreenKit m_kit;
    ScreenId m_id;
    Handlers m_handlers;
    Clip m_view, txt, boxplace;
    Scroller m_scroller;
    PullToReload m_pull;
    bool m_reloading = false;
    bool m_arriving = false; ///< built, and not yet come to rest
};

} // namespace tirvo
