#pragma once

#include <QString>

namespace tirvo {

struct DeviceFacts;
struct Member;
class Server;

/// The two posts that concern push messages. Neither reply is read.
class Push
{
public:
    enum class Mode { Receipt = 1, Item = 2 };

    Push(Server& server, const DeviceFacts& device, const Member& member)
        : m_server(server), m_device(device), m_member(member)
    {}

    /// Registers the push token for this member and device.
    void SAVENOTI() const;
    /// Asks the server to push a message to the member.
    void SendPUSH(Mode mode, const QString& val) const;

    // Only a push service would change the token, and the app registers with none so far.
    QString NOTITOKEN;
    const QString NOTITYPE = "0";

private:
    Server& m_server;
    const DeviceFacts& m_device;
    const Member& m_member;
};

} // namespace tirvo
