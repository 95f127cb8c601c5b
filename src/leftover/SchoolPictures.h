#pragma once

#include "core/Caches.h"
#include "core/Pictures.h"

namespace tirvo {

/// One family of the server's icons.
struct IconKind
{
    const char* prefix;
    const char* extension;
    QSizeF size;
};

/// The icons and portraits of the school list items, which are kept in the documents folder.
class SchoolPictures
{
public:
    SchoolPictures(Storage& documents, const Clock& clock, Server& server, Worker& worker,
                   const Operations& operations)
        : m_server(server), m_documents(documents, clock),
          m_pictures(m_documents, server, worker, operations)
    {}

    /// The icon comes to lie over the last one, which stays when it fails.
    void loadIcon(const Clip& holder, const IconKind& kind, const QString& id,
                  PictureSource::Keeping keeping);
    /// `pf` waits with its `loadshow` until the portrait is in its `imgplace`.
    void loadPortrait(const Clip& pf, const QString& user);

private:
    const Server& m_server;
    Caches m_documents;
    Pictures m_pictures;
};

} // namespace tirvo
