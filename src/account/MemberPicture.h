#pragma once

#include "core/Pictures.h"
#include "core/Requests.h"

namespace tirvo {

class Caches;

/// One of the member's own pictures, the profile picture or the background: kept by the server,
/// stored on the phone, and shown in any number of holders.
class MemberPicture
{
public:
    struct Kind
    {
        QString file;      ///< under the storage folder
        QString urlPrefix; ///< what the server's name for it begins with
        QString uploadMode;
        CoreMode removalMode;
        QSize size; ///< of its largest holder
    };

    struct Holder
    {
        Clip imgplace;
        QRectF place;
        Clip loadshow;    ///< its spinner, if it has one
        Clip imgplacetmp; ///< where it previews a new picture, if it does
        bool keptOnRemoval = false;
    };

    MemberPicture(Kind kind, QList<Holder> holders, Pictures& pictures, Server& server,
                  Dialogs& dialogs, Caches& caches);

    /// From the stored file, or else from the server. A failure leaves the holders as they are.
    void load();
    /// Loads it again when it was read from a file that has been deleted since.
    void reloadIfOutdated();
    void setWaiting(bool waiting) const;

    /// Runs when an upload has failed, or has had no answer in time: whether any of it went out.
    using Failed = std::function<void(Requests::NoVerdict how)>;
    /// Sends the file to the server, and then loads the server's copy. When the upload fails, or
    /// no answer comes in time, the last good picture shows again and `failed` runs.
    void upload(const QString& filePath, Failed failed);
    void deleteStored();
    /// From the phone at once, and from the server.
    void remove();
    /// Empties every holder.
    void forget();

    /// The whole picture, of which the holders show the middle.
    const std::optional<Picture>& picture() const { return m_picture; }
    QSize size() const { return m_kind.size; }

private:
    void show(const Picture& picture);
    void failed();
    void uploaded();
    void uploadFailed(const Failed& failed, Requests::NoVerdict how);
    void stopUploads();
    void drop();

    Kind m_kind;
    QList<Holder> m_holders;
    Pictures& m_pictures;
    Server& m_server;
    Caches& m_caches;
    PictureSource m_source;
    std::optional<Picture> m_picture;
    bool m_fromFile = false;
    int m_edition = 0; ///< counts the times that the stored file was deleted
    Lifetime m_load;
    Requests m_requests;
    Lifetime m_upload;
};

} // namespace tirvo
