#pragma once

#include "display/Clip.h"

namespace tirvo {

class Haptics;
class Operations;

/// A switch that flips on the press, and hands "1" or "0" to the operation it was given by name.
class OnOffSwitch
{
public:
    OnOffSwitch(const Clip& view, const Haptics& haptics, const Operations& operations);

    /// Takes the state at once.
    void SWadd(bool state, const QString& callbackName);
    /// Slides to the state, without running the operation.
    void slideTo(bool state);

private:
    void SWdown();

    const Haptics& m_haptics;
    const Operations& m_operations;
    Clip activebg, btn;
    bool sta = false;
    QString func;
};

} // namespace tirvo
