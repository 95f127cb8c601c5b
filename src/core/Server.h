#pragma once

#include "core/Ledger.h"
#include "device/Http.h"
#include "display/Lifetime.h"
#include "display/Listeners.h"

namespace tirvo {

struct DeviceFacts;
struct Language;
class OwedLogOut;
class Storage;

/// The server's endpoints, under its base URL.
enum class Endpoint { Core, Registration, Upload, PushList };

QString pathOf(Endpoint endpoint);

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

/// Whether a post to the endpoint changes what the server keeps, as it books it on whoever has
/// the phone. Of the core endpoint, its mode says.
enum class Changes { Nothing, Something, ByMode };
constexpr Changes changesOf(Endpoint endpoint)
{
    switch (endpoint) {
    case Endpoint::Core:
        return Changes::ByMode;
    // The device report keeps the member's facts against the device id; the picture, too.
    case Endpoint::Registration:
    case Endpoint::Upload:
        return Changes::Something;
    // It names its member by the card number, whoever has the phone.
    case Endpoint::PushList:
        return Changes::Nothing;
    }
    return Changes::Something;
}

/// Whom the server gives the phone to once it has taken a post of the mode: the member it names,
/// or, for a log-out, nobody.
enum class HandOver { None, ToMember, ToNobody };
constexpr HandOver handOverOf(CoreMode mode)
{
    using enum CoreMode;
    switch (mode) {
    case Login:
    case SignUp:
        return HandOver::ToMember;
    case Logout:
        return HandOver::ToNobody;
    case Configuration:
    case Card:
    case Orders:
    case Staff:
    case Coupons:
    case Badges:
    case Feed:
    case Profile:
    case Stores:
    case RegisterPhone:
    case RegisterDetails:
    case Receipt:
    case Code:
    case WebLink:
    case RemovePicture:
    case RemoveBackground:
    case Review:
    case Consent:
    case CollectStamp:
    case SendOrder:
    case PickupBranches:
    case Redeem:
        return HandOver::None;
    }
    return HandOver::None;
}

/// The chain's server. Every request goes out once, and one that fails runs no reply handler, only
/// its failure handler if it was given one. A post that changes something, and an upload, counts
/// as on its way for the ledger's life at most; its answer is still heard after that, for as long
/// as the visit it was sent in lasts.
///
/// A post that hands the phone over waits to go out: a log-out until the member's own posts that
/// change something have ended, as the server would book them on nobody after it, and a log-in or
/// a sign-up until nothing is on its way and the owed log-out has been told. A log-in or a sign-up
/// counts as owing a log-out from the moment it goes out until its verdict: a refusal, or a post
/// that never left, owes nothing; an acceptance that nobody took up, or no verdict at all, is
/// given back at once, as the server may have given the phone to that member.
class Server
{
public:
    /// Whether a post's answer is still heard after `beginVisit`.
    enum class Hearing { ThisVisit, Always };
    /// Keeps a post that waits to go out from ever leaving; one that has left goes on.
    using Recall = std::function<void()>;
    /// What a log-in or a sign-up that waits to go out waits for.
    enum class Awaited { LogOut, EarlierOnes };

    Server(Http& http, QString SERVERPATH, const DeviceFacts& device, const Language& language,
           Storage& storage, Ticker& ticker);

    /// The log-out that a hand-over waits for, and that gives a member's phone back.
    void oweLogOutsTo(OwedLogOut& owed) { m_owed = &owed; }

    /// Sets `mode`, `uid`, `lang` and the fields on the one shared form and posts all of it: these
    /// first, in their order, and then what earlier requests have set, which goes out again. A post
    /// that hands the phone over is held until it may go out, and is set on the form only then;
    /// recalled meanwhile, it never leaves.
    Recall postCore(CoreMode mode, const Form& fields = {}, Http::Replied replied = {},
                    Http::Failed failed = {}, Hearing hearing = Hearing::ThisVisit);
    /// Takes a field off the shared form.
    void forget(const QString& field) { variablesCore.remove(field); }

    // The fields that say who is asking, to begin or end a request's own with.
    Form::Field uid() const;
    Form::Field lang() const;

    void post(Endpoint endpoint, const Form& form, Http::Replied replied = {},
              Http::Failed failed = {}, Hearing hearing = Hearing::ThisVisit);
    /// A picture, as a multipart post. It changes something, as a core post of such a mode does.
    void upload(const Form& form, const QString& filePath, Http::Replied replied = {},
                Http::Failed failed = {}, Hearing hearing = Hearing::ThisVisit);
    void download(const QString& url, Http::Downloaded downloaded);
    QString url(const QString& path) const { return SERVERPATH + path; }

    /// From now on the phone is somebody else's, and this is the one place where a member's visit
    /// ends: whatever has been asked for so far is dropped when it arrives, the shared form is
    /// emptied, so that nothing of one member's requests goes out with the next member's, and
    /// `visitBegun` is told.
    void beginVisit();
    /// The one signal of a member's end: every holder of a member's state lets go of it here, and
    /// every sender ends its requests.
    Listeners<> visitBegun;
    /// What a log-in or a sign-up that waits to go out waits for now; nothing when none waits.
    std::optional<Awaited> awaited() const;
    /// Makes a callback share that fate.
    template <typename Callback>
    auto guard(Callback callback) const
    {
        return m_visit.guard(std::move(callback));
    }

private:
    /// How a post that is noted in the ledger ends, whoever still hears it.
    struct Ends
    {
        Http::Replied replied;
        Http::Failed failed;
        /// Whether its life closes its connection, after which `failed` runs for it: else it
        /// only leaves the ledger then, and its answer may still come.
        bool closedByItsLife = false;
    };
    struct Away;
    /// Sends a post, or an upload, with the handlers of its end.
    using Send = std::function<Http::Close(Http::Replied, Http::Failed)>;
    struct Held
    {
        CoreMode mode;
        Form fields;
        Http::Replied replied;
        Http::Failed failed;
        Hearing hearing;
    };
    using HeldId = quint64;

    void sendCore(const Held& post);
    /// Sets the post's fields on the shared form, which it gives.
    const Form& fill(const Held& post);
    Send posting(const QString& endpoint, const Form& form);
    /// Notes it in the ledger, and sends it.
    void sendNoted(const Send& send, const Ends& ends);
    void hold(HeldId id);
    void release(HeldId id);
    void handOver(const Held& post);
    /// The verdict of a log-in or a sign-up that went out: accepted or refused, or none, and
    /// whether its sender took an acceptance up.
    void judged(std::optional<bool> accepted, bool takenUp, bool mayHaveReached, bool noted,
                const QString& val);
    void giveBack();

    Http& m_http;
    QString SERVERPATH;
    const DeviceFacts& m_device;
    const Language& m_language;
    Form variablesCore;
    Lifetime m_visit;
    Ledger m_ledger;
    OwedLogOut* m_owed = nullptr;
    std::map<HeldId, Held> m_held;
    HeldId m_holds = 0;
    Lifetime m_life; ///< for what is heard always, which still ends with the server
};

} // namespace tirvo
