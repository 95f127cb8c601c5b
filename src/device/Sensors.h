#pragma once

#include <QString>

#include <functional>

namespace tirvo {

/// A place on earth, in degrees.
struct GeoPoint
{
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint&) const = default;
};

/// What stands for the phone's position where it has none.
constexpr GeoPoint NoPosition{-1, -1};

/// The phone's own position.
class Location
{
public:
    virtual ~Location() = default;

    virtual bool supported() const = 0;
    /// Reports positions, as exactly as it can and never from within this call, until stopped.
    /// Where the first one cannot be had, it reports `NoPosition`.
    virtual void start(int intervalMilliseconds, std::function<void(GeoPoint)> updated) = 0;
    virtual void stop() = 0;
};

/// How the phone is held.
class RotationSensor
{
public:
    virtual ~RotationSensor() = default;

    /// In degrees, whenever they change.
    virtual void listen(std::function<void(double roll, double pitch)> turned) = 0;
};

/// Feedback for the hand. It does nothing on a phone that has none.
class Vibrator
{
public:
    enum class Kind { Selection = 0, Impact = 1, Vibration = 2 };

    virtual ~Vibrator() = default;

    virtual void play(Kind kind) = 0;
};

/// Recognises the phone's owner by face or finger.
class Biometrics
{
public:
    virtual ~Biometrics() = default;

    virtual bool available() const = 0;
    virtual void authenticate(const QString& reason, std::function<void(bool passed)> done) = 0;
};

} // namespace tirvo
