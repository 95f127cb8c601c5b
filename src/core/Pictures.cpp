/*
 * Loads a picture from its file or the server, has the worker decode it, and reports through the
 * job's handlers. `load` issues a ticket, `decode` and `finish` bring the result back, and `store`
 * writes a fresh download to its file. `m_wanted`, keyed by the holder's item, decides whether a
 * late picture may still be shown. The era of the caches decides whether downloaded bytes may
 * still be used and kept.
 */
#include "core/Pictures.h"

#include "core/Caches.h"
#include "core/Formats.h"
#include "core/Operations.h"
#include "core/Server.h"
#include "display/Worker.h"

namespace tirvo {
PictureSource PictureSource::in(const QString& folder, const QString& url)
{
    // The digest has none of the slashes a URL has, and the same URL leads to the same file each
    // time.
    return {url, "CachesImg/" + folder + u'/' + md5(url) + ".img"};
}

void Pictures::LoadIMG(const Clip& holder, const QString& folder, const QString& url,
                       const QRectF& place, const QString& func, const QString& para)
{
    holder.clear();
    load(holder, PictureSource::in(folder, url),
         {.show = [holder, place](const Picture& picture) { holder.addPicture(picture, place); },
          .stored = [this, func, para] { m_operations.run(func, {para}); }});
}

void Pictures::load(const Clip& holder, const PictureSource& source, Handlers handlers)
{
    const Job job{holder, holder.item(), ++m_tickets, m_caches.era(), source, std::move(handlers)};
    // A later load for the same holder overwrites this: after tickets 4 and 5, picture 4 still
    // reports `arrived` but is not shown.
    m_wanted[job.key] = job.ticket;

    if (isStored(source)) {
        decode(job, m_caches.readFile(source.file).value_or(""),
               [job](const Picture&) { fire(job.handlers.stored); });
        return;
    }

    m_server.download(source.url, [this, job](std::optional<QByteArray> bytes) {
        // Asked for before a log-out, a log-in or a sign-up, it may be the last member's.
        if (job.era != m_caches.era())
            bytes.reset();
        // A failed download goes on as empty bytes, so that its end, too, is reported by `finish`.
        decode(job, bytes.value_or(""), [this, job, bytes](const Picture& picture) {
            if (job.source.file.isEmpty() || job.source.keeping == PictureSource::Keeping::ReadOnly)
                return;
            if (job.source.kind == PictureSource::Kind::Animation)
                return store(job, *bytes);
            m_worker.run([picture] { return picture.png(); },
                         m_server.guard([this, job](const QByteArray& png) { store(job, png); }));
        });
    });
}

void Pictures::empty(const Clip& holder)
{
    // Tickets start at 1 and a missing entry reads as 0, so no picture on its way can match.
    m_wanted.remove(holder.item());
    holder.clear();
}

bool Pictures::isStored(const PictureSource& source) const
{
    return !source.file.isEmpty() && m_caches.hasFile(source.file);
}

void Pictures::decode(const Job& job, const QByteArray& bytes,
                      std::function<void(const Picture&)> then)
{
    const auto read =
        job.source.kind == PictureSource::Kind::Still ? Picture::decode : Picture::decodeAnimation;
    m_worker.run([read, bytes] { return read(bytes); },
                 m_server.guard([this, job, then](const std::optional<Picture>& picture) {
                     finish(job, picture);
                     if (picture)
                         then(*picture);
                 }));
}

void Pictures::finish(const Job& job, const std::optional<Picture>& picture)
{
    const bool wanted = m_wanted.value(job.key) == job.ticket;
    if (wanted)
        m_wanted.remove(job.key);

    if (!picture)
        return fire(job.handlers.failed);
    if (wanted && job.holder)
        fire(job.handlers.show, *picture);
    fire(job.handlers.arrived);
}

void Pictures::store(const Job& job, const QByteArray& bytes)
{
    // The era is checked again, as it may have changed during decoding or encoding. `stored` stays
    // silent when the write fails.
    if (job.era == m_caches.era() && m_caches.writeFile(job.source.file, bytes))
        fire(job.handlers.stored);
}

} // namespace tirvo
