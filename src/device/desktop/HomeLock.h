#pragma once

#include <QString>

#include <variant>

namespace tirvo {

/// One app at a time in a home: two would write over each other's notes, caches and ledger. The
/// hold is on a file in it that names the holder's process, and ends with the process, however
/// it ends.
class HomeLock
{
public:
    /// The hold, or the line that says who holds the home.
    static std::variant<HomeLock, QString> take(const QString& home);

    HomeLock(HomeLock&& other) noexcept;
    HomeLock& operator=(HomeLock&&) = delete;
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

private:
    explicit HomeLock(int handle) : m_handle(handle) {}

    int m_handle;
};

/// A home held for one app, with the device id that it keeps.
struct HeldHome
{
    HomeLock lock;
    QString deviceId;
};

/// Takes the home, and its device id, made where there is none; or gives the line that says why
/// the app cannot start on it.
std::variant<HeldHome, QString> holdHome(const QString& home);

} // namespace tirvo
