#pragma once

#include "card/CardParallax.h"
#include "card/CardRegistration.h"
#include "card/CardScreen.h"
#include "card/LandscapeQrView.h"
#include "card/MemberCard.h"
#include "card/PayQr.h"
#include "card/QrPopup.h"
#include "card/StaffScreen.h"
#include "card/TopUpPopup.h"

namespace tirvo {

struct CoreRoom;

/// The member card, its wallet and registration, and the staff screen.
struct CardRoom
{
    explicit CardRoom(CoreRoom& core);

    LandscapeQrView landscape;
    PayQr payQr;
    CardParallax parallax;
    MemberCard memberCard;
    CardRegistration registration;
    CardScreen screen;
    StaffScreen staff;
    QrPopup qrPopup;
    TopUpPopup topUp;
};

} // namespace tirvo
