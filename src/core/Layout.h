#pragma once

#include "display/Clip.h"
#include "display/Listeners.h"

namespace tirvo {

class MenuBar;
class Metrics;
class Navigation;
class Stage;

/// The one layout pass: it measures the stage, places the root's children and brings the bars in or
/// keeps them away. Whoever has more to lay out listens at the right point of the pass.
class Layout
{
public:
    Layout(Stage& stage, const Clip& root, Metrics& metrics, MenuBar& menu,
           const Navigation& navigation);

    void resize();
    /// Slides the bars and their buttons off the stage.
    void dismissBars() const;

    /// `W` and `H` are new; the bars' units are not yet.
    Listeners<> measured;
    /// The bars are on their way and all units are final; the screens have not settled yet.
    Listeners<> barsPlaced;
    Listeners<> finished;

private:
    void measure();
    void placePanels() const;
    void bringBarsIn();
    void parkBars();

    Stage& m_stage;
    Metrics& m_metrics;
    MenuBar& m_menu;
    const Navigation& m_navigation;
    Clip mainmenu, pf, qr, nonet, reload, bar, m_viewport;
    QList<Clip> m_scaled, m_columns, m_centred, m_covers;
};

} // namespace tirvo
