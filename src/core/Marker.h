#pragma once

#include "device/Storage.h"

namespace tirvo {

/// A note in storage that something is so, which must be noted even on a full disk: it is raised
/// by a new name for a file set aside for it, which needs no new room. Where the disk cannot tell
/// whether it is up, it may be.
class Marker
{
public:
    /// Whose the room is that becomes the marker: its own, kept ready while it is down, or another
    /// file of the owner's, which is taken as it is.
    enum class Room { Own, Borrowed };

    /// What writes cut short have left beside it is tidied away, and so is what they left beside
    /// its own room, which is set aside.
    Marker(Storage& storage, QString name, QString room, Room kind = Room::Own);

    Presence presence() const { return m_storage.presence(m_name); }
    /// Up, or it may be.
    bool up() const { return presence() != Presence::Absent; }
    /// Whether it is up now: by the room's new name, or else written.
    [[nodiscard]] bool raise();
    /// Gives its own room back where it can, and sets a new one aside where it cannot.
    void lower();
    /// The marker's own content, which nothing else holds.
    static constexpr char Mark[] = "1";

private:
    void setAside();

    Storage& m_storage;
    const QString m_name;
    const QString m_room;
    const Room m_kind;
};

} // namespace tirvo
