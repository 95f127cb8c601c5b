/*
 * Fills two forms from the device and the member and posts them without a reply handler. The
 * member's fields are read at the time of the call.
 */
#include "core/Push.h"

#include "core/DeviceFacts.h"
#include "core/Member.h"
#include "core/Server.h"

namespace tirvo {

void Push::SAVENOTI() const
{
    Form form = m_device.hardware();
    form.merge({{"FBID", m_member.FBID}, {"usern", m_member.USERN}, {"lineuid", m_member.LINEUID}});
    form.merge(m_device.locale());
    form.merge({{"notitoken", NOTITOKEN}, {"notitype", NOTITYPE}, {"socialimg", ""}});
    m_server.post(Endpoint::Registration, form);
}

void Push::SendPUSH(Mode mode, const QString& val) const
{
    // The mode travels as the text of its number, "1" or "2".
    m_server.post(
        Endpoint::PushList,
        {{"mem", m_member.cardNumber}, {"mode", QString::number(int(mode))}, {"val", val}});
}

} // namespace tirvo
