/*
 * Keeps the callbacks that the app hands over and runs them when the script or an errand says so.
 * Offline requests, locations and biometrics are answered through Errands, so those callbacks run
 * after the app's call has returned, not inside it. The scanner, the pictures and the location
 * permission wait until the script answers.
 */
#include "drive/ScriptedServices.h"

#include "drive/ScriptError.h"

#include <algorithm>

namespace tirvo {

ScriptedClock::ScriptedClock(const Ticker& ticker) : m_ticker(ticker)
{
    set(QDateTime::currentDateTime());
}

QDateTime ScriptedClock::now() const
{
    // Counted from the moment that was set, so rounding doesn't add up. If a second had 60 frames,
    // 10 frames would give 166 ms and 60 frames exactly 1000.
    return m_moment.addMSecs((m_ticker.frame() - m_frame) * 1000 / Ticker::FramesPerSecond);
}

void ScriptedClock::set(const QDateTime& now)
{
    m_moment = now;
    m_frame = m_ticker.frame();
}

ScriptedSystem::ScriptedSystem(const QString& id)
    : about{.id = id,
            .name = "Scripted phone",
            .brand = "Generic",
            .manufacturer = "Generic",
            .device = "scripted",
            .model = "Scripted 1",
            .product = "tirvo-drive",
            .country = "US",
            .language = "en-US",
            .dpi = 420}
{}

void ScriptedSystem::setDark(bool wanted)
{
    // Tells only of a change, and after the field has it, so a listener that asks for the style
    // gets the new one.
    if (std::exchange(dark, wanted) != wanted)
        fire(events.stateChanged);
}

void ScriptedSystem::setOnline(bool wanted)
{
    // Only the step from offline to online is told; going offline is silent.
    if (!std::exchange(online, wanted) && wanted)
        fire(events.reconnected);
}

bool ScriptedPermissions::granted(const QStringList& names) const
{
    return std::ranges::none_of(names, [&](const QString& n) { return withheld.contains(n); });
}

void ScriptedPermissions::requestLocationAccess(std::function<void()> changed)
{
    ++locationRequests;
    m_locationChanged = std::move(changed);
}

void ScriptedPermissions::answerLocation(Access access)
{
    location = access;
    // The callback is taken out before it runs, so a new request made inside it is kept.
    fire(std::exchange(m_locationChanged, {}));
}

Http::Close ScriptedConnection::post(const QString& url, const Form& form, Replied replied,
                                     Failed failed)
{
    // Asked when the request is made; going offline later doesn't stop it. An empty callback is
    // passed on empty, because a guard around it would look like a real one to the network.
    if (m_system.networkReachable())
        return m_network.post(url, form, replied ? m_lifetime.guard(replied) : Replied(),
                              failed ? m_lifetime.guard(failed) : Failed());
    return failOffline(std::move(failed));
}

/// Offline, nothing goes out.
Http::Close ScriptedConnection::failOffline(Failed failed)
{
    // Shared by the errand and the closer that is returned: closing before the errand runs keeps
    // the failure from being told.
    const auto closed = std::make_shared<bool>(false);
    m_errands.add([failed = std::move(failed), closed] {
        if (!*closed)
            fire(failed, Failure::Unsent);
    });
    return [closed] { *closed = true; };
}

Http::Close ScriptedConnection::upload(const QString& url, const Form& form,
                                       const QString& partName, const QString& filePath,
                                       Replied replied, Failed failed)
{
    if (m_system.networkReachable())
        return m_network.upload(url, form, partName, filePath,
                                replied ? m_lifetime.guard(replied) : Replied(),
                                failed ? m_lifetime.guard(failed) : Failed());
    return failOffline(std::move(failed));
}

void ScriptedConnection::download(const QString& url, Downloaded downloaded)
{
    if (m_system.networkReachable())
        m_network.download(url, m_lifetime.guard(downloaded));
    else
        m_errands.add([downloaded] { downloaded(std::nullopt); });
}

void ScriptedScanner::scan(const Look& wanted, std::function<void(std::optional<QString>)> stopped)
{
    look = wanted;
    m_stopped = std::move(stopped);
}

void ScriptedScanner::answer(const std::optional<QString>& code)
{
    if (!isOpen())
        throw ScriptError("the scanner is not open");
    fire(std::exchange(m_stopped, {}), code);
}

void ScriptedPhotos::take(Delivered delivered)
{
    open = Source::Camera;
    m_delivered = std::move(delivered);
}

void ScriptedPhotos::pick(Delivered delivered)
{
    open = Source::Roll;
    m_delivered = std::move(delivered);
}

void ScriptedPhotos::answer(const std::optional<QString>& path)
{
    if (!std::exchange(open, std::nullopt))
        throw ScriptError("neither the camera nor the picker is open");
    // Without a path the callback is dropped uncalled, unlike the scanner's, which is called with
    // nothing.
    const Delivered delivered = std::exchange(m_delivered, {});
    if (path)
        fire(delivered, *path);
}

void ScriptedLocation::start(int intervalMilliseconds, std::function<void(GeoPoint)> updated)
{
    stop();
    // Reads the position at each report, so a change by the script shows in the next one, and
    // without a position nothing is reported.
    const auto report = m_run.guard([this, updated] {
        if (position)
            updated(*position);
    });
    m_errands.add(report);
    m_interval.every(intervalMilliseconds, report);
}

void ScriptedLocation::stop()
{
    // Errands can't be taken back once added; renewing the run makes a report that still waits do
    // nothing.
    m_run.renew();
    m_interval.stop();
}

void ScriptedRotation::listen(std::function<void(double, double)> turned)
{
    m_turned = std::move(turned);
}

void ScriptedBiometrics::authenticate(const QString& reason, std::function<void(bool)> done)
{
    reasons += reason;
    // The verdict is fixed when the app asks, not when the answer comes. None counts as a failure.
    m_errands.add([done, passed = verdict == Verdict::Pass] { fire(done, passed); });
}

} // namespace tirvo
