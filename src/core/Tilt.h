#pragma once

#include "device/Sensors.h"
#include "display/Listeners.h"

#include <cmath>

namespace tirvo {

/// How the phone is tilted, for the pictures whose layers float with it.
class Tilt
{
public:
    void listen(RotationSensor& sensor)
    {
        sensor.listen([this](double roll, double pitch) { gylo(roll, pitch); });
    }

    // The whole degrees that the layers move by.
    double roll() const { return std::floor(GYLO_roll); }
    double counterRoll() const { return std::floor(-GYLO_roll); }
    double pitch(double less = 0) const { return std::floor(GYLO_pitch - less); }
    double counterPitch() const { return std::floor(-GYLO_pitch); }

    double GYLO_roll = 0;
    double GYLO_pitch = 0;
    Listeners<> changed;

private:
    void gylo(double roll, double pitch)
    {
        GYLO_roll = roll;
        GYLO_pitch = pitch;
        changed.notify();
    }
};

} // namespace tirvo
