#include "account/MemberPicture.h"

#include "account/PictureCuts.h"
#include "core/Caches.h"
#include "core/Formats.h"

namespace tirvo {

MemberPicture::MemberPicture(Kind kind, QList<Holder> holders, Pictures& pictures, Server& server,
                             Dialogs& dialogs, Caches& caches)
    : m_kind(std::move(kind)), m_holders(std::move(holders)), m_pictures(pictures),
      m_server(server), m_caches(caches), m_source{server.url("AppProfile/" + m_kind.urlPrefix +
                                                              md5(server.uid().value) + ".img"),
                                                   m_kind.file},
      m_requests(server, dialogs)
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

void MemberPicture::upload(const QString& filePath, Failed failed)
{
    setWaiting(true);
    // Its reply is not read: any answer means the server has the picture. The spinners are its
    // wait, and the member is told when its patience runs out.
    m_requests.upload({.shown = Requests::Shown::Quietly, .verdict = {}},
                      {{"mode", m_kind.uploadMode}, m_server.uid(), m_server.lang()}, filePath,
                      m_upload.guard([this](auto, const Form&) { uploaded(); }),
                      m_upload.guard([this, failed](auto, Requests::NoVerdict how) {
                          uploadFailed(failed, how);
                      }));
}

void MemberPicture::uploaded()
{
    deleteStored();
    load();
}

void MemberPicture::deleteStored()
{
    ++m_edition;
    m_caches.removeFile(m_kind.file);
}

void MemberPicture::remove()
{
    deleteStored();
    // Its reply is not read, and the member does not wait for it.
    m_requests.postCore({.shown = Requests::Shown::Nothing, .verdict = {}}, m_kind.removalMode, {},
                        {});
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

void MemberPicture::uploadFailed(const Failed& failed, Requests::NoVerdict how)
{
    // Once the member has been told, a late answer must not change the picture after all.
    stopUploads();
    setWaiting(false);
    for (const Holder& holder : std::as_const(m_holders))
        holder.imgplacetmp.clear();
    fire(failed, how);
}

void MemberPicture::stopUploads()
{
    m_upload.renew();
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
