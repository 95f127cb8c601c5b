/*
 * Posts the device's facts and the member's accounts to the server, and stores five of the
 * member's names when the reply comes. A recognised handshake or the AccountUpdate operation
 * starts it; only the operation, given "1", can have the pictures reloaded after that reply. A
 * restored handshake goes the other way and reads the names back from the cache when there is no
 * network.
 */
#include "account/DeviceRegistration.h"

#include "account/MemberPictures.h"
#include "core/DeviceFacts.h"
#include "core/Handshake.h"
#include "core/Member.h"
#include "core/Push.h"

#include <array>

namespace tirvo {
namespace {

constexpr char NamesCache[] = "pf";
/// The time that the server is given to fetch the pictures of a social account.
constexpr int PictureDelayMilliseconds = 3000;

/// In the order of "pf.cache".
constexpr std::array<QString Member::*, 5> StoredNames = {
    &Member::USERN, &Member::DISPLAYNAME, &Member::DISPLAYMSG, &Member::pfing, &Member::pfer};

} // namespace

DeviceRegistration::DeviceRegistration(const ScreenKit& kit, const DeviceFacts& device,
                                       Member& member, Handshake& handshake, const Push& push,
                                       MemberPictures& pictures)
    : m_kit(kit), m_device(device), m_member(member), m_handshake(handshake), m_push(push),
      m_pictures(pictures), delaypf(kit.stage.ticker())
{
    handshake.recognised.add([this] { AccountUpdate(false); });
    handshake.restored.add([this] { PFSHOWOFFLINE(); });
    // A log-out begins a new visit, and a timer left from the last one must not delete and load
    // pictures in it.
    kit.server.visitBegun.add([this] { delaypf.stop(); });
    kit.operations.add("AccountUpdate",
                       [this](const QString& withPicture) { AccountUpdate(withPicture == "1"); });
}

void DeviceRegistration::AccountUpdate(bool withPicture)
{
    imgupdate = withPicture;
    Form form = m_device.hardware();
    form.merge(m_device.locale());
    form.merge({{"Phone", m_member.Phone},
                {"FBID", m_member.FBID},
                {"Uname", m_member.Uname},
                {"Ulname", m_member.Ulname},
                {"Uemail", m_member.Uemail},
                {"Token", m_member.TOKEN},
                {"SCAN", SCAN},
                {"usern", m_member.USERN},
                {"pwd", m_member.PWD},
                {"lineuid", m_member.LINEUID},
                {"linedisplay", m_member.LINEDISPLAY},
                {"linemsg", m_member.LINEMSG},
                {"notitoken", m_push.NOTITOKEN},
                {"notitype", m_push.NOTITYPE},
                {"socialimg", ""}});

    // The form already holds both ids as they were, so this clearing doesn't change the post
    // below. LoadPF() reads the member afterwards and sends an unlinked id as empty.
    for (QString* id : {&m_member.FBID, &m_member.LINEUID}) {
        if (!Member::isLinked(*id))
            id->clear();
    }
    if (!m_member.SOCIALIMG.isEmpty())
        LoadPF();
    m_kit.server.post(Endpoint::Registration, form,
                      [this](const Form& reply) { onCompleteS2S(reply); });
}

void DeviceRegistration::onCompleteS2S(const Form& reply)
{
    QStringList names;
    // The names are read back by position, so a separator left in DISPLAYNAME would push its
    // second half into DISPLAYMSG and shift the rest.
    for (const auto field : StoredNames)
        names += withoutSeparators(m_member.*field);
    m_kit.caches.SAVECACHE(NamesCache, names.join(separator::Field));

    if (m_member.firstrun)
        m_handshake.RECONFIG();
    if (imgupdate && toNumber(reply["haspf"]) == 1) {
        m_pictures.PFLoad();
        m_pictures.PROFILELOAD();
        delaypf.after(PictureDelayMilliseconds, [this] { DelayLoadPF(); });
    }
}

void DeviceRegistration::LoadPF() const
{
    Form form = m_device.hardware();
    form.merge({{"FBID", m_member.FBID}, {"usern", m_member.USERN}, {"lineuid", m_member.LINEUID}});
    form.merge(m_device.locale());
    form.set("socialimg", m_member.SOCIALIMG);
    m_kit.server.post(Endpoint::Registration, form, [this](auto&) { m_pictures.PFLoad(); });
}

void DeviceRegistration::DelayLoadPF() const
{
    // Removal comes before loading, since a load that finds a stored picture could show the old
    // one again.
    m_pictures.DELPROFILEPIC();
    m_pictures.DELPROFILEPB();
    m_pictures.PFLoad();
    m_pictures.PBLoad();
}

void DeviceRegistration::PFSHOWOFFLINE()
{
    // A damaged file must not blank the user name: the registration would show in the card's place.
    const Record names(m_kit.caches.read(NamesCache).value_or(""));
    // All five names or none: a missing cache reads as "", falls short of five and changes
    // nothing. With a network, the member's present values stand.
    if (!m_kit.network.OFFLINE || names.size() < std::ssize(StoredNames))
        return;
    for (int position = 0; const auto field : StoredNames)
        m_member.*field = names[position++];
}

} // namespace tirvo
