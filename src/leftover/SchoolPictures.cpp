/*
 * Builds the server address and the cache file name of a picture, and hands both to the loader
 * with a callback that puts the picture in its clip. Icons are sized by their kind, portraits by
 * one fixed place.
 */
#include "leftover/SchoolPictures.h"

#include "core/Server.h"

namespace tirvo {
namespace {

constexpr QRectF PortraitPlace(0, 0, 110, 141);

/// No file for a name that could lead to another folder.
QString fileFor(const QString& stem, const QString& name)
{
    const bool leadsAway =
        name.contains(u'/') || name.contains(u'\\') || name.contains("..") || name.contains(u'\0');
    // Stem "Icon/HB" and name "7" give "CachesImg/Icon/HB7.img".
    return leadsAway ? QString() : "CachesImg/" + stem + name + ".img";
}

} // namespace

void SchoolPictures::loadIcon(const Clip& holder, const IconKind& kind, const QString& id,
                              PictureSource::Keeping keeping)
{
    const QString prefix = kind.prefix;
    const QRectF place(QPointF(), kind.size);
    m_pictures.load(
        holder,
        {.url = m_server.url("AppIcon/" + prefix + id + kind.extension),
         .file = fileFor("Icon/" + prefix, id),
         .keeping = keeping},
        {.show = [holder, place](const Picture& picture) { holder.addPicture(picture, place); }});
    // Trims what earlier calls left down to a single child, so pictures don't pile up in a holder
    // that is loaded again.
    while (holder.childCount() > 1)
        holder["0"].remove();
}

void SchoolPictures::loadPortrait(const Clip& pf, const QString& user)
{
    const Clip imgplace = pf["imgplace"];
    const Clip loadshow = pf["loadshow"];
    const auto show = [imgplace, loadshow](const Picture& picture) {
        imgplace.clear();
        imgplace.addPicture(picture, PortraitPlace);
        loadshow.hide();
    };
    // Shown before loading starts, so that either callback, however soon it comes, hides it last.
    loadshow.show();
    m_pictures.load(imgplace, {m_server.url("stdPic/" + user + ".jpg"), fileFor("stdPic/", user)},
                    {.show = show, .failed = [loadshow] { loadshow.hide(); }});
}

} // namespace tirvo
