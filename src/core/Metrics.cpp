#include "core/Metrics.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr double TapTolerance = 30;
constexpr double TallRatio = 0.56;
constexpr int SmallScreenSide = 1000;
constexpr double SmallScreenDivisor = 1.8;
/// The upright stage that the views are drawn for, in design pixels: as wide as the card, and as
/// high as the top bar, the wallet side down to the foot of its pay code, and the bottom bar.
constexpr double DesignWidth = 1080;
constexpr double DesignHeight = 1660;

double adjustedDensity(const PhoneFacts& phone)
{
    const double density = phone.dpi == 463 ? 401 : phone.dpi;
    const int shorterSide = std::min(phone.resolution.width(), phone.resolution.height());
    return shorterSide < SmallScreenSide ? density / SmallScreenDivisor : density;
}

} // namespace

Metrics::Metrics(const PhoneFacts& phone, bool apple, const Clip& root)
    : DPI(adjustedDensity(phone)), MUL(scaleOn(phone)), CLICKLIMIT(TapTolerance * MUL),
      m_apple(apple), m_mainmenu(root["mainmenu"]), m_menuGround(m_mainmenu["bg"]),
      m_bar(root["bar"])
{}

double Metrics::scaleOn(const PhoneFacts& phone)
{
    // The density's scale holds wherever the views fit. A phone too narrow or too squat for them at
    // that scale gets a smaller one, so that the card and every code lie whole on the stage, above
    // the bottom bar.
    const QSize sides = phone.resolution;
    const double fits = std::min(std::min(sides.width(), sides.height()) / DesignWidth,
                                 std::max(sides.width(), sides.height()) / DesignHeight);
    return std::min(adjustedDensity(phone) / phone.dpi, fits);
}

double Metrics::menuFoot() const
{
    return menuRest() + (m_menuGround.y() + m_menuGround.height()) * MUL;
}

bool Metrics::tallApple() const
{
    return m_apple && H > W && W / H <= TallRatio;
}

} // namespace tirvo
