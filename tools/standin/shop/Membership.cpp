#include "standin/shop/Modes.h"

namespace tirvo::standin {
namespace {

constexpr char MemberMenu[] = "3¦11¦6¦8¦9¦999";
constexpr char StaffMenu[] = "3¦11¦6¦8¦9¦999¦7¦12";
constexpr char StoreLinks[] = "https://store.tirvo.example/a¦https://store.tirvo.example/b";
constexpr char AllOn[] = "1|1|1";
constexpr char NoLink[] = "-";
constexpr int LimitStock = 20;
constexpr int DaysUntilPointsExpire = 69;

} // namespace

Form configuration(const Call& call)
{
    const Member* member = call.state.memberOf(call.device());
    if (!member)
        return {{"pdpa", "1"}, {"mlist", Refused}};
    return {
        {"pdpa", flag(member->consented)},
        {"mlist", member->staff ? StaffMenu : MemberMenu},
        {"update", number(int(member->update))},
        {"link", StoreLinks},
        {"ship", AllOn},
        {"pay", AllOn},
        {"lu", record(Bar, {number(MostPacksPerLine), number(LimitStock)})},
        {"token", md5("token " + call.device())},
        {"phone", member->phone},
        {"nid", member->nationalId},
        {"fbid", NoLink},
        {"displayname", member->displayName()},
        {"displaymsg", member->message},
        {"email", member->email},
        {"usern", member->registered ? member->login : QString()},
        {"lineuid", member->lineName.isEmpty() ? NoLink : u'U' + md5(member->lineName)},
        {"uname", member->firstName},
        {"ulname", member->lastName},
        {"g", member->gender},
        {"bd", member->birthday},
        {"adr", member->address.value(0)},
        {"adrp", member->address.value(1)},
        {"adra", member->address.value(2)},
        {"adrt", member->address.value(3)},
        {"adrc", member->address.value(4)},
        {"linedisplay", member->lineName},
        {"fnln", ""},
        {"pf", number(member->portrait.changed)},
        {"pb", number(member->background.changed)},
    };
}

Form card(const Call& call, Member& member)
{
    const QString info =
        record(FieldMark, {member.phone, "", "", member.firstName, member.lastName,
                           number(member.level), number(member.points), "", baht(member.wallet),
                           dateText(call.now.addDays(DaysUntilPointsExpire)),
                           number(member.expiringPoints), flag(member.expiringPoints > 0)});
    return {{"cardinfo", info}, {"cardvar", "0"}};
}

Form staffDetails(const Call&, Member& member)
{
    return {{"staffvar", record(FieldMark, {flag(member.staff), member.displayName()})},
            {"stafflist", "0"}};
}

Form profile(const Call&, Member& member)
{
    return {{"profilevar", record(FieldMark, {member.displayName(), member.message})},
            {"profilelist", "0"}};
}

} // namespace tirvo::standin
