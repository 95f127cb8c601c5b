#include "standin/shop/Modes.h"

namespace tirvo::standin {
namespace {

struct Mode
{
    const char* number;
    Form (*forAnyone)(const Call&);
    Form (*forMembers)(const Call&, Member&);
};

Form noteWebLink(const Call&)
{
    return done();
}

constexpr Mode Modes[] = {
    {"0", configuration, nullptr},       {"3", nullptr, card},
    {"6", nullptr, listOrders},          {"7", nullptr, staffDetails},
    {"8", nullptr, listCoupons},         {"9", nullptr, listBadges},
    {"11", newsFeed, nullptr},           {"100", nullptr, profile},
    {"999", storeLocations, nullptr},    {"1001", logIn, nullptr},
    {"1002", nullptr, checkPhone},       {"1003", nullptr, registerCard},
    {"1004", signUp, nullptr},           {"2000", lookUpReceipt, nullptr},
    {"2001", lookUpProduct, nullptr},    {"2002", noteWebLink, nullptr},
    {"2003", logOut, nullptr},           {"2004", nullptr, removePortrait},
    {"2005", nullptr, removeBackground}, {"2011", nullptr, takeReview},
    {"2012", nullptr, giveConsent},      {"6100", nullptr, collectStamp},
    {"6500", nullptr, placeOrder},       {"6501", pickupBranches, nullptr},
    {"8001", nullptr, redeem},
};

} // namespace

Form answer(const Call& call)
{
    for (const Mode& mode : Modes) {
        if (call.post["mode"] != mode.number)
            continue;
        if (mode.forAnyone)
            return mode.forAnyone(call);
        if (Member* member = call.state.memberOf(call.device()))
            return mode.forMembers(call, *member);
    }
    return refusal();
}

} // namespace tirvo::standin
