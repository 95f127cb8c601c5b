/*
 * Answers for the system without asking anything: the time is the computer's, permissions count as
 * granted, and vibration does nothing.
 */
#pragma once

#include "device/Permissions.h"
#include "device/Sensors.h"
#include "device/System.h"

// The services in which a desktop has nothing to decide.
namespace tirvo {

class WallClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class GrantedPermissions : public Permissions
{
public:
    bool supported() const override { return true; }
    bool granted(const QStringList&) const override { return true; }
    // Does nothing, as `granted` already says yes.
    void request(const QStringList&) override {}
    Access locationAccess() const override { return Access::Granted; }
    // The callback is dropped without a call, so nothing may wait for it.
    void requestLocationAccess(std::function<void()>) override {}
};

class NoVibrator : public Vibrator
{
public:
    void play(Kind) override {}
};

class NoBiometrics : public Biometrics
{
public:
    bool available() const override { return false; }
    // Reports failure before it returns, so a caller must be ready for `done` at once.
    void authenticate(const QString&, std::function<void(bool)> done) override { done(false); }
};

} // namespace tirvo
