#include "core/Caches.h"

#include "core/Record.h"

#include <QStringDecoder>

#include <cmath>

namespace tirvo {
namespace {

/// Its own time is the last fresh start's. It lies beside the storage folder, so that a folder
/// which could not be deleted whole cannot take it along.
const QString FreshStart = "caches-since";

QString fileOf(const QString& name)
{
    return "Caches/" + name + ".cache";
}

QString pathOf(const QString& filename)
{
    return PREFIX + u'/' + filename;
}

qint64 nearestSecond(const QDateTime& time)
{
    return (time.toMSecsSinceEpoch() + 500) / 1000;
}

} // namespace

Caches::Caches(Storage& storage, const Clock& clock)
    : m_storage(storage), m_clock(clock), m_since(storage.modified(FreshStart))
{}

void Caches::SAVECACHE(const QString& name, const QString& text)
{
    writeFile(fileOf(name), text.toUtf8());
}

void Caches::SAVECACHE(const QString& name, const CachePair& pair)
{
    SAVECACHE(name, pair.first + separator::Arrow + pair.second);
}

void Caches::DELCACHE(const QString& name)
{
    removeFile(fileOf(name));
}

std::optional<QString> Caches::read(const QString& name) const
{
    const auto bytes = readFile(fileOf(name));
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(*bytes);
    return utf8.hasError() ? std::nullopt : std::optional(text);
}

std::optional<CachePair> Caches::readPair(const QString& name) const
{
    const QString text = read(name).value_or("");
    const qsizetype joint = text.indexOf(separator::Arrow);
    if (joint < 0)
        return std::nullopt;
    return CachePair{text.left(joint), text.mid(joint + 1)};
}

bool Caches::fresh(const QString& name) const
{
    return secondModified(fileOf(name)) > nearestSecond(m_clock.now()) - CACHETIME;
}

std::optional<QByteArray> Caches::readFile(const QString& filename) const
{
    return hasFile(filename) ? m_storage.read(pathOf(filename)) : std::nullopt;
}

bool Caches::hasFile(const QString& filename) const
{
    return modified(filename).has_value();
}

bool Caches::writeFile(const QString& filename, const QByteArray& bytes)
{
    return m_storage.write(pathOf(filename), bytes);
}

void Caches::removeFile(const QString& filename)
{
    m_storage.remove(pathOf(filename));
}

bool Caches::FILEMODCHK(const QString& filename, double timestamp) const
{
    return secondModified(filename) < std::llround(timestamp);
}

void Caches::startAfresh()
{
    ++m_era;
    m_since = m_clock.now();
    // Where even this can't be stored, the fresh start holds for this run.
    m_storage.write(FreshStart, {});
}

void Caches::eraseAll()
{
    startAfresh();
    m_storage.remove(PREFIX);
}

std::optional<QDateTime> Caches::modified(const QString& filename) const
{
    const auto time = m_storage.modified(pathOf(filename));
    if (time && m_since && *time < *m_since)
        return std::nullopt;
    return time;
}

/// A missing file's nothing compares as older than any time.
std::optional<qint64> Caches::secondModified(const QString& filename) const
{
    const auto time = modified(filename);
    return time ? std::optional(nearestSecond(*time)) : std::nullopt;
}

} // namespace tirvo
