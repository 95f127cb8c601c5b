#pragma once

#include "device/Http.h"
#include "display/Lifetime.h"
#include "display/Listeners.h"

#include <map>
#include <vector>

namespace tirvo {

struct DeviceFacts;
struct Language;

/// The operations of the core endpoint.
enum class CoreMode {
    Configuration = 0,
    Card = 3,
    Orders = 6,
    Staff = 7,
    Coupons = 8,
    Badges = 9,
    Feed = 11,
    Profile = 100,
    Stores = 999,
    Login = 1001,
    RegisterPhone = 1002,
    RegisterDetails = 1003,
    SignUp = 1004,
    Receipt = 2000,
    Code = 2001,
    WebLink = 2002,
    Logout = 2003,
    RemovePicture = 2004,
    RemoveBackground = 2005,
    Review = 2011,
    Consent = 2012,
    CollectStamp = 6100,
    SendOrder = 6500,
    PickupBranches = 6501,
    Redeem = 8001,
};

/// The chain's server. Every request goes out once, and one that fails runs no reply handler, only
/// its failure handler if it was given one.
class Server
{
public:
    /// Whether a post's answer is still heard after `beginVisit`.
    enum class Hearing { ThisVisit, Always };

    Server(Http& http, QString SERVERPATH, const DeviceFacts& device, const Language& language);

    /// Sets `mode`, `uid`, `lang` and the fields on the one shared form and posts all of it: these
    /// first, in their order, and then what earlier requests have set, which goes out again.
    void postCore(CoreMode mode, const Form& fields = {}, Http::Replied replied = {},
                  Http::Failed failed = {}, Hearing hearing = Hearing::ThisVisit);
    /// Takes a field off the shared form.
    void forget(const QString& field) { variablesCore.remove(field); }

    // The fields that say who is asking, to begin or end a request's own with.
    Form::Field uid() const;
    Form::Field lang() const;

    void post(const QString& endpoint, const Form& form, Http::Replied replied = {},
              Http::Failed failed = {}, Hearing hearing = Hearing::ThisVisit);
    void upload(const Form& form, const QString& filePath, Http::Uploaded uploaded);
    void download(const QString& url, Http::Downloaded downloaded);
    QString url(const QString& path) const { return SERVERPATH + path; }

    /// From now on the phone is somebody else's, and this is the one place where a member's visit
    /// ends: whatever has been asked for so far is dropped when it arrives, the shared form is
    /// emptied, so that nothing of one member's requests goes out with the next member's, and
    /// every sender ends its requests (`visitBegun`).
    void beginVisit();
    Listeners<> visitBegun;
    /// Whether every core post that changes something and every upload, of those sent before the
    /// last `beginVisit`, has ended, by its answer or its failure. Until then the server may still
    /// book one of them on whoever has the phone: it knows a member by the device id alone.
    bool earlierOnesEnded() const;
    /// Runs `ended` once they have, at once when they have already.
    void afterEarlierOnes(Action ended);
    /// Makes a callback share that fate.
    template <typename Callback>
    auto guard(Callback callback) const
    {
        return m_visit.guard(std::move(callback));
    }

private:
    /// Counts a request of this visit as on its way, and gives what ends it.
    Action depart();
    void arrived(quint64 visit);

    Http& m_http;
    QString SERVERPATH;
    const DeviceFacts& m_device;
    const Language& m_language;
    Form variablesCore;
    Lifetime m_visit;
    Lifetime m_life; ///< for what is heard always, which still ends with the server
    quint64 m_visitNumber = 0;
    std::map<quint64, int> m_onTheirWay; ///< by visit, only those with some
    std::vector<Action> m_afterEarlierOnes;
};

} // namespace tirvo
