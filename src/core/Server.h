#pragma once

#include "core/Ledger.h"
#include "device/Http.h"
#include "display/Lifetime.h"
#include "display/Listeners.h"

namespace tirvo {

struct DeviceFacts;
struct Language;
class Storage;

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

/// Whether a post of the mode changes what the server keeps. The server books it on whoever has
/// the phone when it arrives, as it knows a member by the device id alone.
constexpr bool changesSomething(CoreMode mode)
{
    using enum CoreMode;
    switch (mode) {
    case Configuration:
    case Card:
    case Orders:
    case Staff:
    case Coupons:
    case Badges:
    case Feed:
    case Profile:
    case Stores:
    case Receipt:
    case Code:
    case PickupBranches:
        return false;
    case Login:
    case RegisterPhone:
    case RegisterDetails:
    case SignUp:
    case WebLink:
    case Logout:
    case RemovePicture:
    case RemoveBackground:
    case Review:
    case Consent:
    case CollectStamp:
    case SendOrder:
    case Redeem:
        return true;
    }
    // A mode that the app does not know: better waited for than booked on the next member.
    return true;
}

/// The chain's server. Every request goes out once, and one that fails runs no reply handler, only
/// its failure handler if it was given one. A post that changes something, and an upload, stays on
/// its way for the ledger's life at most: then its connection is closed and it has failed.
class Server
{
public:
    /// Whether a post's answer is still heard after `beginVisit`.
    enum class Hearing { ThisVisit, Always };

    Server(Http& http, QString SERVERPATH, const DeviceFacts& device, const Language& language,
           Storage& storage, Ticker& ticker);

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
    /// A picture, as a multipart post. It changes something, as a core post of such a mode does.
    void upload(const Form& form, const QString& filePath, Http::Replied replied = {},
                Http::Failed failed = {}, Hearing hearing = Hearing::ThisVisit);
    void download(const QString& url, Http::Downloaded downloaded);
    QString url(const QString& path) const { return SERVERPATH + path; }

    /// From now on the phone is somebody else's, and this is the one place where a member's visit
    /// ends: whatever has been asked for so far is dropped when it arrives, the shared form is
    /// emptied, so that nothing of one member's requests goes out with the next member's, and
    /// every sender ends its requests (`visitBegun`).
    void beginVisit();
    Listeners<> visitBegun;
    /// Whether every core post that changes something and every upload has ended, by its answer,
    /// its failure or its time, including those noted before the start. Until then the server may
    /// still book one of them on whoever has the phone.
    bool nothingOnItsWay() const { return m_ledger.clear(); }
    /// Runs `ended` once that holds, at once when it does.
    void whenNothingOnItsWay(Action ended) { m_ledger.whenClear(std::move(ended)); }
    /// Makes a callback share that fate.
    template <typename Callback>
    auto guard(Callback callback) const
    {
        return m_visit.guard(std::move(callback));
    }

private:
    /// Sends it as noted in the ledger, whose end `failed` runs for.
    using Send = std::function<Http::Close(Ledger::Entry)>;
    void sendNoted(const Send& send, Action expired);

    Http& m_http;
    QString SERVERPATH;
    const DeviceFacts& m_device;
    const Language& m_language;
    Form variablesCore;
    Lifetime m_visit;
    Ledger m_ledger;
    Lifetime m_life; ///< for what is heard always, which still ends with the server
};

} // namespace tirvo
