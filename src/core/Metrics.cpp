#include "core/Metrics.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr double TapTolerance = 30;
constexpr double TallRatio = 0.56;
constexpr int SmallScreenSide = 1000;
constexpr double SmallScreenDivisor = 1.8;

double adjustedDensity(const PhoneFacts& phone)
{
    const double density = phone.dpi == 463 ? 401 : phone.dpi;
    const int shorterSide = std::min(phone.resolution.width(), phone.resolution.height());
    return shorterSide < SmallScreenSide ? density / SmallScreenDivisor : density;
}

} // namespace

Metrics::Metrics(const PhoneFacts& phone, bool apple, const Clip& root)
    : DPI(adjustedDensity(phone)), MUL(scaleOn(phone)), CLICKLIMIT(TapTolerance * MUL),
      m_apple(apple), m_mainmenu(root["mainmenu"]), m_bar(root["bar"])
{}

double Metrics::scaleOn(const PhoneFacts& phone)
{
    return adjustedDensity(phone) / phone.dpi;
}

bool Metrics::tallApple() const
{
    return m_apple && H > W && W / H <= TallRatio;
}

} // namespace tirvo
