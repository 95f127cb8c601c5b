/*
 * Lays out the member's badges as a grid of numbered boxes and opens the pop-up for an earned one.
 * The data comes from the cache or the server and goes through BADGERUN into badgevarP, from which
 * BADGEcreate rebuilds the boxes. Making a box also queues its picture; downloads start when the
 * panel has slid in. The pop-up reads badgese and badgevarP from here.
 */
#include "rewards/BadgeScreen.h"

#include "core/Formats.h"
#include "core/Member.h"
#include "core/PopupHost.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr int FewestBoxes = 18;
constexpr int NumberDigits = 3;
constexpr QRectF PicturePlace(0, -77, 334, 334);

} // namespace

// The panel's callbacks use BadgeImgLoadQ, which is constructed after the panel, so none of them
// may run before this constructor is done.
BadgeScreen::BadgeScreen(const ScreenKit& kit, const Clip& view, Pictures& pictures,
                         PopupHost& popups)
    : m_kit(kit), m_popups(popups), badge(kit, ScreenId::Badges, view,
                                          {.reload = [this] { BADGEonline(); },
                                           .slidIn = [this] { BadgeImgLoadQ.download(); },
                                           .tapped = [this](int number) { return open(number); }}),
      m_load(kit,
             {.cache = "badge",
              .reader = "BADGEFILE",
              .mode = CoreMode::Badges,
              .first = "badgevar",
              .second = "badgelist"},
             [this] { BADGEFILE(); }),
      BadgeImgLoadQ(pictures, kit.stage.ticker())
{
    kit.navigation.add(ScreenId::Badges, *this);
    kit.operations.add("BADGEINI", [this] { BADGEINI(); });
    kit.operations.add("BADGEonline", [this] { BADGEonline(); });
    kit.operations.add("BADGEout", [this] { BADGEout(); });
    // Map, boxes and queue go together, so that no tap can open a badge from the visit before and
    // no queued picture is left for a box that is gone.
    kit.server.visitBegun.add([this] {
        badgevarP.clear();
        badge.clear();
        BadgeImgLoadQ.forget();
    });
}

void BadgeScreen::BADGEINI()
{
    m_kit.navigation.SETM();
    BADGEFILE();
}

void BadgeScreen::BADGEFILE()
{
    // A cached answer is shown without asking the server. The panel's reload goes straight to
    // BADGEonline and so passes the cache by.
    if (const auto cached = m_load.fromCache())
        BADGERUN(cached->first);
    else
        BADGEonline();
}

void BadgeScreen::BADGEonline()
{
    m_load.request([this](const CachePair& data, auto&) { BADGERUN(data.first); });
}

void BadgeScreen::BADGERUN(const QString& badgevar)
{
    badgevarP = parseBadges(badgevar);
    BADGEcreate();
    badge.present();
}

void BadgeScreen::BADGEcreate()
{
    // The queue goes first, as its entries hold clips of the boxes that are about to be removed.
    BadgeImgLoadQ.clear();
    badge.clear();
    // The map is sorted, so its last key is the highest number. Badges 3 and 25 give 25 boxes;
    // badge 3 alone, or none at all, gives 18.
    const int highest = badgevarP.empty() ? 0 : badgevarP.rbegin()->first;
    for (int number = 1; number <= std::max(highest, FewestBoxes); ++number)
        badge.add(makeBox(number));
    BadgeImgLoadQ.showStored();
}

Clip BadgeScreen::makeBox(int number)
{
    Clip box = m_kit.stage.make("badgebox");
    const QString digits = QString::number(number);
    if (const auto earned = badgevarP.find(number); earned != badgevarP.end()) {
        box["ntxt"].hide();
        box["inside"].hide();
        box.text("subt.t.t").setText(m_kit.language.langshow(earned->second.name));
        BadgeImgLoad(box, m_kit.server.url("Badges/" + digits + ".png"));
    } else {
        // A box that is not earned queues no picture, so nothing would hide its `loadshow` later.
        box["loadshow"].hide();
        box["subt"].hide();
        box.text("ntxt.t").setText(ZEROPAD(digits, NumberDigits));
    }
    return box;
}

void BadgeScreen::BadgeImgLoad(const Clip& box, const QString& url)
{
    const Clip imgover = box["imgover"];
    // Captures the clips by value, since it may run long after this method has returned.
    const auto show = [imgover, loadshow = box["loadshow"]](const Picture& picture) {
        loadshow.hide();
        imgover.addPicture(picture, PicturePlace);
    };
    BadgeImgLoadQ.add({imgover, PictureSource::in("Badges", url), show});
}

bool BadgeScreen::open(int number)
{
    if (!badgevarP.contains(number))
        return false;
    // Must be set before PopOn, because the pop-up finds its badge by this number.
    badgese = number;
    m_kit.haptics.Vibrate(Haptic::Impact);
    m_popups.PopOn(PopupId::Badge);
    return true;
}

} // namespace tirvo
