#pragma once

#include "core/Scrambler.h"
#include "device/Form.h"
#include "standin/shop/State.h"

/// The modes of App_Core.php. Those that take a member serve logged-in devices only.
namespace tirvo::standin {

inline constexpr int MostPacksPerLine = 50;

/// One post and what is needed to answer it.
struct Call
{
    const Form& post;
    State& state;
    const Scrambler& scrambler;
    QString baseUrl;
    QDateTime now;

    QString device() const { return post["uid"]; }
    QString value() const { return post["val"]; }
    Language language() const { return languageOf(post["lang"]); }
};

/// Answers a post by its mode.
Form answer(const Call& call);

// Accounts.cpp
Form logIn(const Call& call);
Form signUp(const Call& call);
Form logOut(const Call& call);
Form checkPhone(const Call& call, Member& member);
Form registerCard(const Call& call, Member& member);
Form giveConsent(const Call& call, Member& member);
Form removePortrait(const Call& call, Member& member);
Form removeBackground(const Call& call, Member& member);

// Membership.cpp
Form configuration(const Call& call);
Form card(const Call& call, Member& member);
Form staffDetails(const Call& call, Member& member);
Form profile(const Call& call, Member& member);

// Browsing.cpp
Form lookUpProduct(const Call& call);
Form pickupBranches(const Call& call);
Form storeLocations(const Call& call);
Form newsFeed(const Call& call);

// Orders.cpp
Form listOrders(const Call& call, Member& member);
Form placeOrder(const Call& call, Member& member);

// Receipts.cpp
Form lookUpReceipt(const Call& call);
Form takeReview(const Call& call, Member& member);

// Loyalty.cpp
Form listCoupons(const Call& call, Member& member);
Form redeem(const Call& call, Member& member);
Form collectStamp(const Call& call, Member& member);
Form listBadges(const Call& call, Member& member);
QString stampCard(const Member& member);

inline Form done()
{
    return {{"ret", "1"}};
}

inline Form refusal()
{
    return {{"ret", Refused}};
}

} // namespace tirvo::standin
