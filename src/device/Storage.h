#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tirvo {

/// A folder that only the user can read. Paths are relative to it; one that would lead out of it
/// names no file.
class Storage
{
public:
    virtual ~Storage() = default;

    /// Nothing for a file that is missing, unreadable or absurdly large.
    virtual std::optional<QByteArray> read(const QString& path) const = 0;
    /// Replaces the file whole or not at all, making its folders as needed.
    virtual bool write(const QString& path, const QByteArray& bytes) = 0;
    /// Nothing for a file that is missing.
    virtual std::optional<QDateTime> modified(const QString& path) const = 0;
    /// Whether anything at all is there: a file, readable or not, a folder, or a link, even one
    /// that leads nowhere.
    virtual bool exists(const QString& path) const = 0;
    /// Deletes a file, or a folder with all it holds. Failures are ignored.
    virtual void remove(const QString& path) = 0;
};

} // namespace tirvo
