#include "core/DeviceFacts.h"

#include "core/Settings.h"

namespace tirvo {

DeviceFacts::DeviceFacts(const PhoneFacts& phone, const Settings& settings)
    : UID(settings.SANDBOX ? settings.sandboxId : phone.id), Dname(phone.name), Dbrand(phone.brand),
      Dmanu(phone.manufacturer), Dtype(phone.device), Dmodel(phone.model), Dsku(phone.product),
      Dcountry(phone.country), Dlang(phone.language), YEARTHAI(phone.buddhistCalendar)
{}

Form DeviceFacts::hardware() const
{
    return {{"UID", UID},     {"VER", VER},     {"Dname", Dname},   {"Dbrand", Dbrand},
            {"Dmanu", Dmanu}, {"Dtype", Dtype}, {"Dmodel", Dmodel}, {"Dsku", Dsku}};
}

Form DeviceFacts::locale() const
{
    return {{"Dcountry", Dcountry}, {"Dlang", Dlang}};
}

} // namespace tirvo
