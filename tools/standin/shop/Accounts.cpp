#include "standin/samples/Catalogue.h"
#include "standin/samples/Members.h"
#include "standin/shop/Modes.h"

#include <algorithm>

namespace tirvo::standin {
namespace {

constexpr int ShortestPhone = 10;
constexpr int WelcomePoints = 200;

bool isPhone(const QString& text)
{
    return isDigits(text) && text.size() >= ShortestPhone;
}

/// The place of the first member who fits, or -1.
int placeOf(const State& state, auto fits)
{
    const auto found = std::ranges::find_if(state.members, fits);
    return found == state.members.end() ? -1 : int(found - state.members.begin());
}

bool isFreePhone(const State& state, const QString& phone)
{
    return isPhone(phone) &&
           placeOf(state, [&](auto& m) { return m.registered && m.phone == phone; }) < 0;
}

} // namespace

Form logIn(const Call& call)
{
    // A user name may hold a bar; the digest never does.
    const QString name = call.value().section(Bar, 0, -2).toLower();
    const QString digest = call.value().section(Bar, -1);
    const int place =
        placeOf(call.state, [&](auto& m) { return m.login == name && m.passwordMd5 == digest; });
    if (name.isEmpty() || place < 0 || call.device().isEmpty())
        return refusal();

    call.state.devices[call.device()] = place;
    const Member& member = call.state.members[place];
    return {{"ret", "1"},
            {"disname", member.displayName()},
            {"dismsg", member.message},
            {"haspf", flag(member.portrait.source != PictureSource::None)}};
}

Form signUp(const Call& call)
{
    const QString phone = call.value().section(Bar, 0, 0);
    const QString nationalId = call.value().section(Bar, 1);
    if (!isFreePhone(call.state, phone) || !isDigits(nationalId) || call.device().isEmpty())
        return refusal();

    // A sign-up that was left before its registration is taken up again.
    int place = placeOf(call.state,
                        [&](auto& m) { return m.phone == phone && m.nationalId == nationalId; });
    if (place < 0) {
        place = int(call.state.members.size());
        call.state.members.append({.phone = phone, .nationalId = nationalId});
    }
    call.state.devices[call.device()] = place;
    return done();
}

Form logOut(const Call& call)
{
    call.state.devices.remove(call.device());
    return done();
}

Form checkPhone(const Call& call, Member& member)
{
    if (member.registered || !isFreePhone(call.state, call.value()))
        return refusal();
    member.phone = call.value();

    const auto known = paperApplicant(member.phone);
    if (!known)
        return done();
    // This reply alone counts the genders the other way round.
    return {{"ret", "1"},
            {"fn", known->firstName},
            {"ln", known->lastName},
            {"email", known->email},
            {"bd", known->birthday},
            {"gender", flag(known->gender == "0")},
            {"nid", known->nationalId},
            {"addr", known->address.value(0)}};
}

Form registerCard(const Call& call, Member& member)
{
    const auto typed = [&](const char* field) { return withoutMarks(call.post[field]); };
    const QString login = call.post["usn"].toLower();
    const bool taken =
        placeOf(call.state, [&](auto& m) { return &m != &member && m.login == login; }) >= 0;
    if (member.registered || login.isEmpty() || taken || call.post["pwdmd5"].isEmpty() ||
        !isFreePhone(call.state, call.post["phone"]))
        return refusal();

    member.registered = true;
    member.login = login;
    member.passwordMd5 = call.post["pwdmd5"];
    member.phone = call.post["phone"];
    member.firstName = typed("fn");
    member.lastName = typed("ln");
    member.birthday = typed("bd");
    member.gender = typed("g");
    member.email = typed("mail");
    if (!typed("nid").isEmpty())
        member.nationalId = typed("nid");
    if (!typed("adr").isEmpty())
        member.address = {typed("adr")};
    member.points += WelcomePoints;
    member.badges.append({NewMemberBadge, call.now});
    return done();
}

Form giveConsent(const Call&, Member& member)
{
    member.consented = true;
    return done();
}

Form removePortrait(const Call& call, Member& member)
{
    member.portrait = {PictureSource::None, call.now.toSecsSinceEpoch()};
    return done();
}

Form removeBackground(const Call& call, Member& member)
{
    member.background = {PictureSource::None, call.now.toSecsSinceEpoch()};
    return done();
}

} // namespace tirvo::standin
