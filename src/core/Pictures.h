#pragma once

#include "display/Clip.h"
#include "display/Picture.h"

#include <QHash>

namespace tirvo {

class Caches;
class Operations;
class Server;
class Worker;

/// A picture of the server, and the file that keeps it.
struct PictureSource
{
    enum class Kind { Still, Animation };
    enum class Keeping { Stored, ReadOnly };

    QString url;
    QString file; ///< under the storage folder; without one it is only downloaded
    Kind kind = Kind::Still;
    Keeping keeping = Keeping::Stored;

    /// The usual file: named by the URL's digest, in that folder of "CachesImg".
    static PictureSource in(const QString& folder, const QString& url);
};

/// The one picture loader. A picture is read from its file when there is one, else downloaded and
/// stored: a still one as PNG, an animation as it came. It answers later, and never after a
/// log-out; one asked for before a fresh start of the caches arrives as a failure.
class Pictures
{
public:
    struct Handlers
    {
        /// Runs only while the holder still wants this picture.
        std::function<void(const Picture&)> show;
        Action arrived; ///< after `show`, wanted or not
        Action stored;  ///< once the picture is in its file
        Action failed;
    };

    Pictures(Caches& caches, Server& server, Worker& worker, const Operations& operations)
        : m_caches(caches), m_server(server), m_worker(worker), m_operations(operations)
    {}

    /// Empties the holder and shows the picture in it, covering `place`. The operation named `func`
    /// runs once the picture is both shown and stored.
    void LoadIMG(const Clip& holder, const QString& folder, const QString& url, const QRectF& place,
                 const QString& func = {}, const QString& para = {});

    /// From now on `holder` wants this picture, and none that was asked for earlier.
    void load(const Clip& holder, const PictureSource& source, Handlers handlers);
    /// Empties the holder, for good: what is still on its way won't show.
    void empty(const Clip& holder);
    bool isStored(const PictureSource& source) const;

private:
    struct Job
    {
        Clip holder;
        const void* key;
        quint64 ticket;
        int era; ///< of the caches, when it was asked for
        PictureSource source;
        Handlers handlers;
    };

    void decode(const Job& job, const QByteArray& bytes, std::function<void(const Picture&)> then);
    void finish(const Job& job, const std::optional<Picture>& picture);
    void store(const Job& job, const QByteArray& bytes);

    Caches& m_caches;
    Server& m_server;
    Worker& m_worker;
    const Operations& m_operations;
    QHash<const void*, quint64> m_wanted; ///< the last ticket of each holder that is waiting
    quint64 m_tickets = 0;
};

} // namespace tirvo
