/*
 * Moves the member's data between server replies, the cache file and the shared state. One table
 * drives take, stored and restore, so its order is the file's format: a row added or moved in the
 * middle would make files already stored read wrongly. The shop's limits are taken separately.
 */
#include "core/Member.h"

#include "core/Record.h"

namespace tirvo {
namespace {

// Pairs a reply's variable with the string it fills; a null field keeps a place in the file
// without reading or writing anything.
struct ProfileField
{
    const char* variable;
    QString MemberProfile::*field;
};

/// In the order of "config.cache", where the password digest's place stays empty.
constexpr ProfileField ProfileFields[] = {
    {"phone", &MemberProfile::Phone},
    {"nid", &MemberProfile::NID},
    {"fbid", &MemberProfile::FBID},
    {"displayname", &MemberProfile::DISPLAYNAME},
    {"displaymsg", &MemberProfile::DISPLAYMSG},
    {"email", &MemberProfile::Uemail},
    {"usern", &MemberProfile::USERN},
    {"md5pwd", nullptr},
    {"lineuid", &MemberProfile::LINEUID},
    {"uname", &MemberProfile::Uname},
    {"ulname", &MemberProfile::Ulname},
    {"g", &MemberProfile::GENDER},
    {"bd", &MemberProfile::BDAY},
    {"adr", &MemberProfile::ADR},
    {"adrp", &MemberProfile::ADRP},
    {"adra", &MemberProfile::ADRA},
    {"adrt", &MemberProfile::ADRT},
    {"adrc", &MemberProfile::ADRC},
};

} // namespace

void MemberProfile::take(const Form& reply)
{
    for (const auto& [variable, field] : ProfileFields) {
        if (field)
            this->*field = reply[variable];
    }
}

QString MemberProfile::stored() const
{
    QString text;
    for (const auto& [variable, field] : ProfileFields)
        text += (field ? withoutSeparators(this->*field) : QString()) + separator::Field;
    return text;
}

void MemberProfile::restore(const QString& stored)
{
    const Record record(stored);
    for (int position = 0; const auto& [variable, field] : ProfileFields) {
        if (field)
            this->*field = record[position];
        // Counts the null row too: "md5pwd" holds place 7, so "lineuid" is read from 8.
        ++position;
    }
}

void Member::CLEARINI()
{
    firstrun = true;
    pfing = pfer = "0";
    // Phone isn't in this list either, so it keeps its value.
    for (QString* field :
         {&Ldisplay, &Fdisplay, &FBID, &Uname, &Ulname, &Uemail, &TOKEN, &USERN, &PWD, &LINEUID,
          &LINEDISPLAY, &LINEMSG, &SOCIALIMG, &DISPLAYNAME, &DISPLAYMSG, &cardNumber})
        field->clear();
    MEMBERLEVEL = 0;
    MONEY = 0;
}

void ShopRules::take(const Form& reply)
{
    if (reply.has("ship"))
        CONFIGSHIP = reply["ship"];
    if (reply.has("pay"))
        CONFIGPAY = reply["pay"];

    const Record limits(reply["lu"], separator::Pair);
    // Each half is checked by itself: one that is missing or no number leaves its limit as it
    // stands, while the other may still change.
    if (toNumber(limits[0]))
        MAXSELL = limits.wholeNumber(0);
    if (toNumber(limits[1]))
        LIMITSTOCK = limits.wholeNumber(1);
}

} // namespace tirvo
