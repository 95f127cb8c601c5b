#pragma once

#include "device/System.h"
#include "display/Clip.h"

namespace tirvo {

/// The units that everything is laid out by. The layout pass keeps them up to date.
class Metrics
{
public:
    static constexpr double TOPGAP = 330; ///< the top of the screens' area, in design pixels

    Metrics(const PhoneFacts& phone, bool apple, const Clip& root);
    /// What `MUL` is on that phone.
    static double scaleOn(const PhoneFacts& phone);

    bool landscape() const { return W > H; }
    /// Such a screen has its own geometry for the bars.
    bool tallApple() const;

    /// Where a screen rests.
    double top() const { return (TOPGAP - GAPTOP) * MUL; }
    /// Where a screen would rest under the top bar as that stands just now.
    double menuTop() const { return (TOPGAP + menuY()) * MUL; }
    double menuY() const { return m_mainmenu.y(); }
    /// Where the top bar rests once the screens are handed over.
    double menuRest() const { return -GAPTOP * MUL; }
    /// Where the top bar's lower edge then comes to rest.
    double menuFoot() const;
    /// Where a closed screen waits, below the stage.
    double parked() const { return TOPH + GAPTOP + H; }
    /// How much of the bottom bar is on the stage just now.
    double barOnStage() const { return m_bar.height() - (m_bar.y() - H); }
    /// Where the bottom bar's upper edge comes to rest.
    double barTop() const { return BARY - m_bar.height(); }
    /// The height between the two bars.
    double room() const { return H - TOPH - GAPTOP - barOnStage(); }

    const double DPI;
    const double MUL; ///< stage pixels to one design pixel
    const double CLICKLIMIT;
    double W = 0;
    double H = 0;
    double TOPH = 0;
    double GAPTOP = 0;
    double BARY = 0;

private:
    bool m_apple;
    Clip m_mainmenu;
    Clip m_menuGround;
    Clip m_bar;
};

} // namespace tirvo
