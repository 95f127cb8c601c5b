#include "core/Caches.h"

#include "core/Record.h"

#include <QStringDecoder>

#include <cmath>

namespace tirvo {
namespace {

/// What the storage folder held at the last fresh start, a line for each file: its time in
/// milliseconds, a space and its path. It lies beside the storage folder, so that a folder which
/// could not be deleted whole cannot take it along.
const QString StaleList = "caches-stale";
/// The form of an earlier version, whose own time was the last fresh start's.
const QString OldFreshStart = "caches-since";
/// A fresh start that could not be written down: until one has been, nothing stored counts, and
/// each start erases the storage folder again. It is made of the list by a new name, which needs
/// no new room, so the list is kept even while it lists nothing.
const QString EraseOwed = "caches-owed";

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

Caches::Caches(Storage& storage, const Clock& clock) : m_storage(storage), m_clock(clock)
{
    m_storage.tidy(StaleList);
    if (m_storage.exists(EraseOwed)) {
        eraseAll();
        return;
    }
    const bool listed = m_storage.exists(StaleList);
    if (listed)
        readStale();
    // Even beside a list, as a list stored since would have removed it.
    if (m_storage.exists(OldFreshStart))
        takeOldFreshStart();
    else if (!listed)
        storeStale();
}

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
    markAllStale();
    storeStale();
}

void Caches::eraseAll()
{
    // First, so that the list has only what could not be deleted, and room to be written in.
    m_storage.remove(PREFIX);
    startAfresh();
}

/// A file is the one that was there at the fresh start while it has the same time. A write gives
/// it the clock's time, which is another one even where the clock was put back, except by a chance
/// of a millisecond, and then it only counts as missing.
std::optional<QDateTime> Caches::modified(const QString& filename) const
{
    const auto time = m_storage.modified(pathOf(filename));
    const auto stale = m_stale.constFind(filename);
    if (time && stale != m_stale.cend() && *stale == time->toMSecsSinceEpoch())
        return std::nullopt;
    return time;
}

void Caches::readStale()
{
    const auto list = m_storage.read(StaleList);
    if (!list) {
        // Whatever it said, what is there now was there then.
        markAllStale();
        return;
    }
    for (const QByteArray& line : list->split('\n')) {
        const qsizetype space = line.indexOf(' ');
        bool number = false;
        const qint64 time = line.left(std::max<qsizetype>(space, 0)).toLongLong(&number);
        if (number && space + 1 < line.size())
            m_stale.insert(QString::fromUtf8(line.mid(space + 1)), time);
    }
}

/// A file older than the fresh start of an earlier version was there before it. The clock may
/// have been put back since, but that is all the earlier version knew.
void Caches::takeOldFreshStart()
{
    const auto since = m_storage.modified(OldFreshStart);
    if (!since) {
        markAllStale();
    } else {
        for (const QString& file : m_storage.files(PREFIX)) {
            const auto time = m_storage.modified(pathOf(file));
            if (time && *time < *since)
                m_stale.insert(file, time->toMSecsSinceEpoch());
        }
    }
    storeStale();
}

void Caches::markAllStale()
{
    m_stale.clear();
    for (const QString& file : m_storage.files(PREFIX)) {
        if (const auto time = m_storage.modified(pathOf(file)))
            m_stale.insert(file, time->toMSecsSinceEpoch());
    }
}

/// Where even this can't be stored, the fresh start holds for this run, and is owed to the next.
void Caches::storeStale()
{
    QByteArray list;
    for (auto file = m_stale.cbegin(); file != m_stale.cend(); ++file)
        list += QByteArray::number(file.value()) + ' ' + file.key().toUtf8() + '\n';
    if (!m_storage.write(StaleList, list)) {
        // The list that is there is out of date, and the marker only needs its name.
        if (!m_storage.exists(EraseOwed))
            m_storage.rename(StaleList, EraseOwed);
        return;
    }
    for (const QString& outdone : {EraseOwed, OldFreshStart}) {
        if (m_storage.exists(outdone))
            m_storage.remove(outdone);
    }
}

/// A missing file's nothing compares as older than any time.
std::optional<qint64> Caches::secondModified(const QString& filename) const
{
    const auto time = modified(filename);
    return time ? std::optional(nearestSecond(*time)) : std::nullopt;
}

} // namespace tirvo
