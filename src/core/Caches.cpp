#include "core/Caches.h"

#include "core/Record.h"

#include <QStringDecoder>

#include <cmath>

namespace tirvo {
namespace {

/// What the storage folder held at the last fresh start, a line for each file: its time in
/// milliseconds, a colon and its identity, a space and its path. An earlier version wrote no colon
/// and no identity. It lies beside the storage folder, so that a folder which could not be deleted
/// whole cannot take it along.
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

Caches::Caches(Storage& storage, const Clock& clock)
    : m_storage(storage), m_clock(clock),
      m_eraseOwed(storage, EraseOwed, StaleList, Marker::Room::Borrowed)
{
    m_storage.tidy(StaleList);
    switch (m_eraseOwed.presence()) {
    case Presence::Present:
        eraseAll();
        return;
    case Presence::Unknown:
        // It may be owed: nothing stored counts for this run, and nothing is stored over what
        // may be there. The next start looks again.
        m_everything = true;
        return;
    case Presence::Absent:
        break;
    }
    const Presence listed = m_storage.presence(StaleList);
    if (listed == Presence::Unknown) {
        m_everything = true;
        return;
    }
    if (listed == Presence::Present)
        readStale();
    // Even beside a list, as a list stored since would have removed it.
    const Presence old = m_storage.presence(OldFreshStart);
    if (old == Presence::Present) {
        takeOldFreshStart();
    } else if (listed == Presence::Absent) {
        // Where an earlier version's note may be, what is there now was there then.
        if (old == Presence::Unknown)
            markAllStale();
        storeStale();
    }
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
    if (!m_storage.write(pathOf(filename), bytes))
        return false;
    // Not the one that was there at the fresh start: not even a storage that tells files apart can
    // be trusted to, as a number that it has freed may come back with the same time. So it goes
    // off the stored list, where that list is known; a list that cannot be stored again only
    // hides the new file.
    if (m_everything)
        m_written.insert(filename);
    else if (m_stale.remove(filename))
        writeStale();
    return true;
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

/// A file is the one that was there at the fresh start while it has the same time, unless its
/// identity is known to differ. A disk may keep only whole seconds, and the clock may be put back
/// into the second of a file that could not be deleted, but a write makes a file of another
/// identity, and takes it off the list besides, as its number may be one that the disk has just
/// freed. The lists of an earlier version, and a storage that tells none, go by the time alone.
std::optional<QDateTime> Caches::modified(const QString& filename) const
{
    const QString path = pathOf(filename);
    const auto time = m_storage.modified(path);
    if (time && m_everything)
        return m_written.contains(filename) ? time : std::nullopt;
    const auto stale = m_stale.constFind(filename);
    if (!time || stale == m_stale.cend() || stale->time != time->toMSecsSinceEpoch())
        return time;
    const auto identity = stale->identity ? m_storage.identity(path) : std::nullopt;
    return identity && *identity != *stale->identity ? time : std::nullopt;
}

void Caches::readStale()
{
    const auto text = m_storage.read(StaleList);
    if (!text) {
        // Whatever it said, what is there now was there then.
        markAllStale();
        return;
    }
    for (const QByteArray& line : text->split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        const QList<QByteArray> marks = line.left(std::max<qsizetype>(space, 0)).split(':');
        bool number = space > 0 && space + 1 < line.size() && marks.size() <= 2;
        qint64 time = 0;
        if (number)
            time = marks.first().toLongLong(&number);
        std::optional<quint64> identity;
        if (number && marks.size() == 2)
            identity = marks.last().toULongLong(&number);
        if (!number) {
            // A line that cannot be read may have listed anything.
            markAllStale();
            return;
        }
        m_stale.insert(QString::fromUtf8(line.mid(space + 1)), {time, identity});
    }
}

/// A file older than the fresh start of an earlier version was there before it. The clock may
/// have been put back since, but that is all the earlier version knew.
void Caches::takeOldFreshStart()
{
    const auto since = m_storage.modified(OldFreshStart);
    const Listing stored = m_storage.files(PREFIX);
    if (!since || !stored.whole) {
        markAllStale();
    } else {
        for (const QString& file : stored.files) {
            const auto time = m_storage.modified(pathOf(file));
            if (!time || *time < *since)
                list(file);
        }
    }
    storeStale();
}

void Caches::markAllStale()
{
    m_stale.clear();
    m_written.clear();
    const Listing stored = m_storage.files(PREFIX);
    m_everything = !stored.whole;
    for (const QString& file : stored.files)
        list(file);
}

void Caches::list(const QString& file)
{
    const QString path = pathOf(file);
    if (const auto time = m_storage.modified(path))
        m_stale.insert(file, {time->toMSecsSinceEpoch(), m_storage.identity(path)});
    else
        m_everything = true; // it may be anything
}

bool Caches::writeStale()
{
    QByteArray text;
    for (auto file = m_stale.cbegin(); file != m_stale.cend(); ++file) {
        text += QByteArray::number(file->time);
        if (file->identity)
            text += ':' + QByteArray::number(*file->identity);
        text += ' ' + file.key().toUtf8() + '\n';
    }
    return m_storage.write(StaleList, text);
}

/// Where even this can't be stored, or a listing was cut short, the fresh start holds for this run,
/// and is owed to the next.
void Caches::storeStale()
{
    if (m_everything || !writeStale()) {
        // The list that is there is out of date, and the marker only needs its name. Where even
        // that fails, the next start trusts the list.
        (void)m_eraseOwed.raise();
        return;
    }
    m_eraseOwed.lower();
    if (m_storage.presence(OldFreshStart) != Presence::Absent)
        m_storage.remove(OldFreshStart);
}

/// A missing file's nothing compares as older than any time.
std::optional<qint64> Caches::secondModified(const QString& filename) const
{
    const auto time = modified(filename);
    return time ? std::optional(nearestSecond(*time)) : std::nullopt;
}

} // namespace tirvo
