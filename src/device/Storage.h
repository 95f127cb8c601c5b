#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tirvo {

/// What storage can tell of a name. Only "no such file" is absent: a question that the disk could
/// not answer is unknown, and a decision that guards a member takes it as the safe side.
enum class Presence { Absent, Present, Unknown };

/// A file's bytes, while it is present.
struct Contents
{
    Presence presence = Presence::Absent;
    QByteArray bytes;
};

/// The files under a folder, and whether they are all: a listing cut short by the disk is not
/// whole, and what it left out may be anything.
struct Listing
{
    QStringList files;
    bool whole = true;
};

/// A folder that only the user can read. Paths are relative to it; one that would lead out of it,
/// or through a link, names no file. A link where a file would be is never followed: it is replaced
/// by a write or a rename, and removed by a removal.
class Storage
{
public:
    virtual ~Storage() = default;

    /// Absent where nothing is at the path, or only a link; unknown for what is there but could
    /// not be read whole: a folder, an unreadable or absurdly large file, a disk that fails.
    virtual Contents contents(const QString& path) const = 0;
    /// The bytes of a file that could be read, whatever stood in the way of the others.
    std::optional<QByteArray> read(const QString& path) const
    {
        Contents found = contents(path);
        return found.presence == Presence::Present ? std::optional(std::move(found.bytes))
                                                   : std::nullopt;
    }
    /// Replaces the file whole or not at all, making its folders as needed.
    virtual bool write(const QString& path, const QByteArray& bytes) = 0;
    /// Nothing for a file that is missing, or whose time could not be had.
    virtual std::optional<QDateTime> modified(const QString& path) const = 0;
    /// What tells this file from every other that has stood at its place, whatever their times:
    /// each write makes a new file. Nothing for a file that is missing.
    virtual std::optional<quint64> identity(const QString& path) const = 0;
    /// Whether anything at all is there: a file, readable or not, a folder, or a link, even one
    /// that leads nowhere.
    virtual Presence presence(const QString& path) const = 0;
    /// Deletes a file, or a folder with all it holds. Failures are ignored.
    virtual void remove(const QString& path) = 0;
    /// Gives a file another name, replacing what has that one, whole or not at all. It needs no
    /// new room, so it goes through where a write would not, on a full disk.
    virtual bool rename(const QString& from, const QString& to) = 0;
    /// The files under a folder, at any depth, as paths relative to that folder. A folder that is
    /// not there, or only as a link, holds none.
    virtual Listing files(const QString& folder) const = 0;
    /// Removes what writes of this file that were cut short have left beside it.
    virtual void tidy(const QString& path) = 0;
};

} // namespace tirvo
