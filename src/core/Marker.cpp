/*
 * Keeps a yes-or-no note as a file that is raised and lowered by renaming a second file, its room.
 * With a room of its own, the constructor and lower see to it that a room is ready while the note
 * is down. Writing the note afresh is only raise's last resort.
 */
#include "core/Marker.h"

namespace tirvo {

Marker::Marker(Storage& storage, QString name, QString room, Room kind)
    : m_storage(storage), m_name(std::move(name)), m_room(std::move(room)), m_kind(kind)
{
    m_storage.tidy(m_name);
    if (m_kind == Room::Own) {
        m_storage.tidy(m_room);
        // While the marker is up, its file is the former room, so a new one is set aside only when
        // it is down.
        if (presence() == Presence::Absent)
            setAside();
    }
}

bool Marker::raise()
{
    if (presence() == Presence::Present)
        return true;
    if (m_storage.presence(m_room) != Presence::Absent && m_storage.rename(m_room, m_name))
        return true;
    return m_storage.write(m_name, Mark);
}

void Marker::lower()
{
    if (presence() == Presence::Absent)
        return;
    // Only a marker that holds nothing but its mark may become the room again.
    const bool plain = m_kind == Room::Own && m_storage.read(m_name) == Mark &&
                       m_storage.presence(m_room) == Presence::Absent;
    if (!plain || !m_storage.rename(m_name, m_room)) {
        m_storage.remove(m_name);
        if (m_kind == Room::Own)
            setAside();
    }
}

void Marker::setAside()
{
    if (m_storage.presence(m_room) != Presence::Present)
        m_storage.write(m_room, Mark);
}

} // namespace tirvo
