/*
 * Stands in for the phone's services with objects that a script can set and read. The app calls
 * the overrides, which read a field, note the call in one or keep a callback; the script writes
 * the fields and calls methods such as `answer`, `setOnline` or `tilt`, which run the kept
 * callbacks. The ticker, errands, network and folder are held by reference and not owned, so they
 * must last as long as the services use them.
 */
#pragma once

#include "device/Phone.h"
#include "drive/Errands.h"

// The scripted phone's plain services. Their public fields are the script, and the record of what
// they were asked.

namespace tirvo {

/// Runs with the ticker's frames from the moment it was set to.
class ScriptedClock : public Clock
{
public:
    // Starts at the computer's current time.
    explicit ScriptedClock(const Ticker& ticker);

    QDateTime now() const override;
    void set(const QDateTime& now);

private:
    const Ticker& m_ticker;
    // The time that it was at frame `m_frame` of the ticker; `set` changes both together, and
    // `now` counts on from them.
    QDateTime m_moment;
    qint64 m_frame = 0;
};

// Writing `dark` or `online` directly changes what the app reads next but tells it nothing; the
// setters also run the listener's callbacks.
class ScriptedSystem : public System
{
public:
    explicit ScriptedSystem(const QString& id);

    PhoneFacts facts() const override { return about; }
    bool darkStyle() const override { return dark; }
    bool networkReachable() const override { return online; }
    void listen(Events listener) override { events = std::move(listener); }
    void setPower(Power wanted) override { power = wanted; }
    void showStatusBar() override { statusBarShown = true; }
    void openInBrowser(const QString& url) override { browsed += url; }
    void openNotificationSettings() override { ++notificationSettingsOpened; }

    /// Changes the style, and tells the app.
    void setDark(bool wanted);
    /// Tells the app when the network comes back.
    void setOnline(bool wanted);

    PhoneFacts about;
    bool dark = false;
    bool online = true;
    Events events;
    // Empty until the app has asked for a state.
    std::optional<Power> power;
    bool statusBarShown = false;
    QStringList browsed;
    int notificationSettingsOpened = 0;
};

// Requests are only noted down: asking for a permission doesn't grant it. Whatever isn't in
// `withheld` counts as granted.
class ScriptedPermissions : public Permissions
{
public:
    bool supported() const override { return available; }
    bool granted(const QStringList& names) const override;
    void request(const QStringList& names) override { requests += names; }
    Access locationAccess() const override { return location; }
    void requestLocationAccess(std::function<void()> changed) override;

    /// The user's answer to the request for the location.
    void answerLocation(Access access);

    bool available = true;
    QStringList withheld;
    Access location = Access::Granted;
    QList<QStringList> requests;
    int locationRequests = 0;

private:
    // The latest request's callback; a new request replaces it.
    Action m_locationChanged;
};

/// Passes requests on while the phone is online, and fails them while it isn't.
class ScriptedConnection : public Http
{
public:
    ScriptedConnection(Http& network, const System& system, Errands& errands)
        : m_network(network), m_system(system), m_errands(errands)
    {}

    Close post(const QString& url, const Form& form, Replied replied, Failed failed = {}) override;
    Close upload(const QString& url, const Form& form, const QString& partName,
                 const QString& filePath, Replied replied, Failed failed = {}) override;
    void download(const QString& url, Downloaded downloaded) override;

private:
    // Reports the failure through the errands, and returns what cancels that report.
    Close failOffline(Failed failed);

    Http& m_network;
    const System& m_system;
    Errands& m_errands;
    Lifetime m_lifetime; ///< the network may outlive the phone
};

/// The private storage that the app is given: the phone's folder, or whatever a test puts in front
/// of it.
class ScriptedStorage : public Storage
{
public:
    explicit ScriptedStorage(Storage& folder) : m_folder(folder), m_real(&folder) {}

    Contents contents(const QString& path) const override { return m_real->contents(path); }
    bool write(const QString& path, const QByteArray& bytes) override
    {
        return m_real->write(path, bytes);
    }
    std::optional<QDateTime> modified(const QString& path) const override
    {
        return m_real->modified(path);
    }
    std::optional<quint64> identity(const QString& path) const override
    {
        return m_real->identity(path);
    }
    Presence presence(const QString& path) const override { return m_real->presence(path); }
    void remove(const QString& path) override { m_real->remove(path); }
    bool rename(const QString& from, const QString& to) override
    {
        return m_real->rename(from, to);
    }
    Listing files(const QString& folder) const override { return m_real->files(folder); }
    void tidy(const QString& path) override { m_real->tidy(path); }

    /// With nothing, the folder again.
    void forwardTo(Storage* real) { m_real = real ? real : &m_folder; }

private:
    Storage& m_folder;
    // Never null: it points to `m_folder` unless `forwardTo` names another storage, which isn't
    // owned and must last as long as it is in use.
    Storage* m_real;
};

// Open for as long as it holds a callback. `answer` takes the callback out before running it, so
// the callback can open the scanner again.
class ScriptedScanner : public CodeScanner
{
public:
    void scan(const Look& wanted, std::function<void(std::optional<QString>)> stopped) override;

    bool isOpen() const { return bool(m_stopped); }
    /// Nothing cancels the scan.
    void answer(const std::optional<QString>& code);

    Look look;

private:
    std::function<void(std::optional<QString>)> m_stopped;
};

class ScriptedPhotos : public Photos
{
public:
    enum class Source { Camera, Roll };

    void take(Delivered delivered) override;
    void pick(Delivered delivered) override;

    /// Nothing cancels.
    void answer(const std::optional<QString>& path);

    // Set together with `m_delivered` and emptied with it by `answer`, which refuses when this is
    // empty.
    std::optional<Source> open;

private:
    Delivered m_delivered;
};

// Reports the position once through the errands, then at each interval of the ticker until it is
// stopped.
class ScriptedLocation : public Location
{
public:
    // The position is held by reference: the phone's own location and the map's share one, so a
    // single change moves both.
    ScriptedLocation(Ticker& ticker, Errands& errands, std::optional<GeoPoint>& position)
        : position(position), m_errands(errands), m_interval(ticker)
    {}

    bool supported() const override { return position.has_value(); }
    void start(int intervalMilliseconds, std::function<void(GeoPoint)> updated) override;
    void stop() override;

    bool running() const { return m_interval.running(); }

    /// Nothing for a phone that can't tell.
    std::optional<GeoPoint>& position;

private:
    Errands& m_errands;
    Timer m_interval;
    // Ties reports to the run that they belong to; `start` and `stop` both renew it.
    Lifetime m_run;
};

class ScriptedRotation : public RotationSensor
{
public:
    void listen(std::function<void(double, double)> turned) override;

    void tilt(double roll, double pitch) const { fire(m_turned, roll, pitch); }

private:
    std::function<void(double, double)> m_turned;
};

class ScriptedVibrator : public Vibrator
{
public:
    void play(Kind kind) override { played += int(kind); }

    // The kinds as numbers, in the order played, until ScriptedApp::events takes them.
    QList<int> played;
};

// `verdict` decides both whether the phone offers biometrics and how a request ends. It starts as
// None, which offers none.
class ScriptedBiometrics : public Biometrics
{
public:
    enum class Verdict { None, Pass, Fail };

    explicit ScriptedBiometrics(Errands& errands) : m_errands(errands) {}

    bool available() const override { return verdict != Verdict::None; }
    void authenticate(const QString& reason, std::function<void(bool)> done) override;

    Verdict verdict = Verdict::None;
    QStringList reasons;

private:
    Errands& m_errands;
};

} // namespace tirvo
