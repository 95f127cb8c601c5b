/*
 * Ties two frames of a clip to vibration ticks, so that playing it gives the rhythm.
 */
#include "core/Haptics.h"

namespace tirvo {

Haptics::Haptics(Vibrator& vibrator, const Clip& vibrateP1)
    : m_vibrator(vibrator), m_pattern(vibrateP1)
{
    m_pattern.stopsOn({1});
    m_pattern.onFrame(41, [this] { Vibrate(Haptic::Selection); });
    m_pattern.onFrame(60, [this] { Vibrate(Haptic::Impact); });
}

} // namespace tirvo
