#pragma once

#include "core/ScreenKit.h"
#include "display/Ticker.h"

namespace tirvo {

struct DeviceFacts;
class Handshake;
struct Member;
class MemberPictures;
class Push;

/// Reports the device and the member's accounts to the server after each handshake that knows the
/// device, and keeps the member's names in "pf.cache" for a start without a network.
class DeviceRegistration
{
public:
    DeviceRegistration(const ScreenKit& kit, const DeviceFacts& device, Member& member,
                       Handshake& handshake, const Push& push, MemberPictures& pictures);

private:
    void AccountUpdate(bool withPicture);
    void onCompleteS2S(const Form& reply);
    void LoadPF() const;
    void DelayLoadPF() const;
    void PFSHOWOFFLINE();

    ScreenKit m_kit;
    const DeviceFacts& m_device;
    Member& m_member;
    Handshake& m_handshake;
    const Push& m_push;
    MemberPictures& m_pictures;
    const QString SCAN; ///< the server expects the field; the app has nothing to put in it
    bool imgupdate = false;
    Timer delaypf;
};

} // namespace tirvo
