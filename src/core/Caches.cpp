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

Caches::Caches(Storage& storage, const Clock& clock) : m_storage(storage), m_clock(clock)
{
    m_storage.tidy(StaleList);
    if ((m_storage.presence(EraseOwed) == Presence::Present)) {
        eraseAll();
        return;
    }
    const bool listed = (m_storage.presence(StaleList) == Presence::Present);
    if (listed)
        readStale();
    // Even beside a list, as a list stored since would have removed it.
    if ((m_storage.presence(OldFreshStart) == Presence::Present))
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
    const QString path = pathOf(filename);
    if (!m_storage.write(path, bytes))
        return false;
    // Where neither the list nor the storage can tell the new file from the one listed, they may
    // have the same time: the list forgets that one.
    if (const auto listed = m_stale.constFind(filename); listed != m_stale.cend()) {
        const bool told = listed->identity && m_storage.identity(path);
        m_stale.erase(listed);
        if (!told)
            writeStale();
    }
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

/// A file is the one that was there at the fresh start while it has the same time and identity.
/// A disk may keep only whole seconds, and the clock may be put back into the second of a file
/// that could not be deleted, but a write makes a file of another identity. Only an identity known
/// to differ tells them apart. The lists of an earlier version, and a storage that tells none, go
/// by the time alone: there a write takes its file off the list, and a file that is the same by
/// chance, where that could not be stored, only counts as missing.
std::optional<QDateTime> Caches::modified(const QString& filename) const
{
    const QString path = pathOf(filename);
    const auto time = m_storage.modified(path);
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
        const qsizetype space = line.indexOf(' ');
        if (space < 0 || space + 1 == line.size())
            continue;
        const QList<QByteArray> marks = line.left(space).split(':');
        bool number = false;
        const qint64 time = marks.first().toLongLong(&number);
        std::optional<quint64> identity;
        if (number && marks.size() == 2)
            identity = marks.last().toULongLong(&number);
        if (number && marks.size() <= 2)
            m_stale.insert(QString::fromUtf8(line.mid(space + 1)), {time, identity});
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
        for (const QString& file : m_storage.files(PREFIX).files) {
            const auto time = m_storage.modified(pathOf(file));
            if (time && *time < *since)
                list(file);
        }
    }
    storeStale();
}

void Caches::markAllStale()
{
    m_stale.clear();
    for (const QString& file : m_storage.files(PREFIX).files)
        list(file);
}

void Caches::list(const QString& file)
{
    const QString path = pathOf(file);
    if (const auto time = m_storage.modified(path))
        m_stale.insert(file, {time->toMSecsSinceEpoch(), m_storage.identity(path)});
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

/// Where even this can't be stored, the fresh start holds for this run, and is owed to the next.
void Caches::storeStale()
{
    if (!writeStale()) {
        // The list that is there is out of date, and the marker only needs its name.
        if (!(m_storage.presence(EraseOwed) == Presence::Present))
            m_storage.rename(StaleList, EraseOwed);
        return;
    }
    for (const QString& outdone : {EraseOwed, OldFreshStart}) {
        if ((m_storage.presence(outdone) == Presence::Present))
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
