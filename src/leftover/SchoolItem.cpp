/*
 * Joins a library view to the pictures it can show. The kind names the view and, optionally, an
 * icon's prefix, extension and size; the row passes these with an id to the shared
 * `SchoolPictures`, which does the loading. Portraits need no icon kind, only a `pf` clip.
 */
#include "leftover/SchoolItem.h"

namespace tirvo {
namespace {

constexpr IconKind CardIcon{"PC", ".jpg", {80, 80}};
constexpr IconKind HabitIcon{"HB", ".png", {80, 80}};
constexpr IconKind HabitBanner{"HBPB", ".png", {744, 98}};

} // namespace

const SchoolItem::Kind SchoolItem::cardboxin{"cardboxin", CardIcon};
// Without an icon kind, `ShowIcon` and `ShowIcon2` return without loading.
const SchoolItem::Kind SchoolItem::crlistbox{"crlistbox"};
const SchoolItem::Kind SchoolItem::habitbox{"habitbox", HabitIcon};
const SchoolItem::Kind SchoolItem::habitselectbox{"habitselectbox", HabitBanner};
const SchoolItem::Kind SchoolItem::pophabitbox{"pophabitbox", HabitBanner};
// Its banner is that of the "pophabitbox" inside it.
const SchoolItem::Kind SchoolItem::pophabitboxsum{"pophabitboxsum", HabitBanner};
const SchoolItem::Kind SchoolItem::popuserbox{"popuserbox"};
const SchoolItem::Kind SchoolItem::userselectbox{"userselectbox"};

SchoolItem::SchoolItem(Stage& stage, SchoolPictures& pictures, const Kind& kind)
    : LibraryView(stage, kind.view), m_pictures(pictures), m_icon(kind.icon)
{
    view().find("pf.loadshow").hide();
    // `addon` stays empty for a view without such a clip, so test it before use.
    if (const Clip tray = view().find("addon"))
        addon.emplace(tray);
}

void SchoolItem::ShowIcon(const QString& id) const
{
    if (!m_icon)
        return;
    // Some views nest their picture place in a `box`; the others hold it directly.
    const Clip box = view().find("box");
    m_pictures.loadIcon((box ? box : view())["imgplace"], *m_icon, id,
                        PictureSource::Keeping::Stored);
}

void SchoolItem::ShowIcon2(const QString& id) const
{
    const Clip holder = view().find("imgplace2");
    if (m_icon && holder)
        m_pictures.loadIcon(holder, *m_icon, id, PictureSource::Keeping::ReadOnly);
}

void SchoolItem::PFLoad(const QString& user) const
{
    m_pictures.loadPortrait(view()["pf"], user);
}

} // namespace tirvo
