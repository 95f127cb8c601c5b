#include "core/Caches.h"

#include "core/Record.h"

#include <QStringDecoder>

#include <cmath>

namespace tirvo {
namespace {

QString pathOf(const QString& name)
{
    return PREFIX + "/Caches/" + name + ".cache";
}

qint64 nearestSecond(const QDateTime& time)
{
    return (time.toMSecsSinceEpoch() + 500) / 1000;
}

} // namespace

void Caches::SAVECACHE(const QString& name, const QString& text)
{
    m_storage.write(pathOf(name), text.toUtf8());
}

void Caches::SAVECACHE(const QString& name, const CachePair& pair)
{
    SAVECACHE(name, pair.first + separator::Arrow + pair.second);
}

void Caches::DELCACHE(const QString& name)
{
    m_storage.remove(pathOf(name));
}

std::optional<QString> Caches::read(const QString& name) const
{
    const auto bytes = m_storage.read(pathOf(name));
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
    return secondModified(pathOf(name)) > nearestSecond(m_clock.now()) - CACHETIME;
}

bool Caches::FILEMODCHK(const QString& filename, double timestamp) const
{
    return secondModified(PREFIX + u'/' + filename) < std::llround(timestamp);
}

void Caches::removeFile(const QString& filename)
{
    m_storage.remove(PREFIX + u'/' + filename);
}

/// A missing file's nothing compares as older than any time.
std::optional<qint64> Caches::secondModified(const QString& path) const
{
    const auto time = m_storage.modified(path);
    return time ? std::optional(nearestSecond(*time)) : std::nullopt;
}

} // namespace tirvo
