#include "account/MemberPicture.h"

#include "account/PictureCuts.h"
#include "core/Caches.h"
#include "core/Formats.h"

namespace tirvo {

MemberPicture::MemberPicture(Kind kind, QList<Holder> holders, Pictures& pictures, Server& server,
                             Caches& caches, Ticker& ticker)
    : m_kind(std::move(kind)), m_holders(std::move(holders)), m_pictures(pictures),
      m_server(server), m_caches(caches), m_source{server.url("AppProfile/" + m_kind.urlPrefix +
                                                              md5(server.uid().value) + ".img"),
                                                   m_kind.file},
      m_uploadPatience(ticker)
{
    setWaiting(false);
}

void MemberPicture::load()
{
    setWaiting(true);
    m_load.renew();
    m_fromFile = m_pictures.isStored(m_source);

    // A download that a removal or an upload has overtaken must not bring the old picture back.
    const auto stored = [this, edition = m_edition, downloaded = !m_fromFile] {
        if (downloaded && edition != m_edition)
            m_caches.removeFile(m_kind.file);
    };
    m_pictures.load(m_holders.first().imgplace, m_source,
                    {.show = m_load.guard([this](const Picture& picture) { show(picture); }),
                     .stored = stored,
                     .failed = m_load.guard([this] { failed(); })});
}

void MemberPicture::reloadIfOutdated()
{
    if (m_fromFile && !m_pictures.isStored(m_source))
        load();
}

void MemberPicture::setWaiting(bool waiting) const
{
    for (const Holder& holder : m_holders)
        holder.loadshow.setVisible(waiting);
}

void MemberPicture::upload(const QString& filePath, Action failed)
{
    setWaiting(true);
    m_uploadPatience.start([this, failed] { uploadFailed(failed); });
    m_server.upload({{"mode", m_kind.uploadMode}, m_server.uid(), m_server.lang()}, filePath,
                    m_upload.guard([this, failed](bool delivered) {
                        if (!delivered)
                            return uploadFailed(failed);
                        m_uploadPatience.stop();
                        deleteStored();
                        load();
                    }));
}

void MemberPicture::deleteStored()
{
    ++m_edition;
    m_caches.removeFile(m_kind.file);
}

void MemberPicture::remove()
{
    deleteStored();
    m_server.postCore(m_kind.removalMode);
    drop();
}

void MemberPicture::forget()
{
    drop();
    for (const Holder& holder : std::as_const(m_holders))
        holder.imgplace.clear();
}

void MemberPicture::show(const Picture& picture)
{
    m_picture = picture.packed();
    const Picture middle = filling(picture, m_kind.size);
    for (const Holder& holder : std::as_const(m_holders)) {
        holder.imgplacetmp.clear();
        holder.imgplace.clear();
        holder.imgplace.addPicture(middle, holder.place);
    }
    setWaiting(false);
}

void MemberPicture::failed()
{
    setWaiting(false);
    // A damaged file would otherwise stand in the way of the server's picture for good.
    if (m_fromFile) {
        deleteStored();
        reloadIfOutdated();
    }
}

void MemberPicture::uploadFailed(const Action& failed)
{
    // Once the member has been told, a late answer must not change the picture after all.
    stopUploads();
    setWaiting(false);
    for (const Holder& holder : std::as_const(m_holders))
        holder.imgplacetmp.clear();
    fire(failed);
}

void MemberPicture::stopUploads()
{
    m_upload.renew();
    m_uploadPatience.stop();
}

void MemberPicture::drop()
{
    stopUploads();
    m_load.renew();
    m_picture.reset();
    m_fromFile = false;
    setWaiting(false);
    for (const Holder& holder : std::as_const(m_holders)) {
        holder.imgplacetmp.clear();
        if (!holder.keptOnRemoval)
            holder.imgplace.clear();
    }
}

} // namespace tirvo
