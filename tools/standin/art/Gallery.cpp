/*
 * Turns a URL path into picture bytes by trying a list of patterns from the top and calling the
 * drawing function of the first that fits. The captured parts either look up a sample or seed a
 * made-up picture. An unknown sample gives empty bytes and an unmatched path an empty download,
 * and the server answers both with 404.
 */
#include "standin/art/Gallery.h"

#include "standin/art/Goods.h"
#include "standin/art/MapTile.h"
#include "standin/art/People.h"
#include "standin/art/Posters.h"

#include <QRegularExpression>

namespace tirvo::standin {
namespace {

/// A path's captures, from 1.
using Captures = const QStringList&;

struct Route
{
    const char* pattern;
    std::function<QByteArray(Captures)> draw;
};

/// Draws what was found, if anything was.
template <typename Found>
QByteArray pngOf(const std::optional<Found>& found, auto draw)
{
    return found ? png(draw(*found)) : QByteArray();
}

// The checksum has 16 bits, so the seed is never negative and can index a list after a modulo. It
// depends on the id alone, so an id keeps its picture from one run to the next, which a randomly
// seeded qHash would not ensure.
int seedOf(const QString& id)
{
    return qChecksum(id.toUtf8());
}

// A seed of 1234 gives 1234 % 5 = 4, "spa", and 1234 % 360 = 154. As 5 divides 360, each second
// number goes with one icon only.
Motif iconMotif(const QString& id)
{
    const QStringList icons{"school", "menu_book", "emoji_events", "favorite", "spa"};
    return {icons[seedOf(id) % icons.size()], seedOf(id) % 360};
}

QByteArray product(Captures path)
{
    return pngOf(findPack(path[1]), [](auto& it) {
        return stillLife(it.product.motif, {600, 600}, it.pack.units);
    });
}

// The pattern allows any number of digits; one too large for an int reads as 0 and is looked up as
// that.
QByteArray reward(Captures path)
{
    return pngOf(findReward(path[1].toInt()), [](auto& it) {
        return stillLife(it.motif, {750, 480});
    });
}

QByteArray badge(Captures path)
{
    return pngOf(findBadge(path[1].toInt()), [](auto& it) { return badgePicture(it.motif); });
}

QByteArray layerOfBadge(Captures path)
{
    return pngOf(findBadge(path[1].toInt()),
                 [&](auto& it) { return badgeLayer(it.motif, path[2].toInt()); });
}

QByteArray overlay(Captures path)
{
    return pngOf(findStory(path[1].toInt()),
                 [&](auto& it) { return storyOverlay(it, languageOf(path[2])); });
}

// The animation comes already encoded, so it does not pass through pngOf.
QByteArray animatedBackground(Captures path)
{
    const auto story = findStory(path[1].toInt());
    return story ? storyAnimation(*story) : QByteArray();
}

// The pattern's limits of two and seven digits keep all three numbers within an int.
QByteArray tile(Captures path)
{
    return png(mapTile(path[1].toInt(), path[2].toInt(), path[3].toInt()));
}

QList<Route> routes()
{
    // Order matters for HBPB and HB: the HB pattern also fits "HBPB12.png", and if it came first
    // would draw a 160 by 160 icon for "PB12" in place of the 744 by 98 banner.
    return {
        {R"(/TImg/Productt/([\w-]+)\.png)", product},
        {R"(/Rewards/(\d+)\.png)", reward},
        {R"(/Stamp/stamp\.png)", [](Captures) { return png(stampPicture()); }},
        {R"(/Stamp/award\.png)", [](Captures) { return png(awardPicture()); }},
        {R"(/Stamp/card\.png)", [](Captures) { return png(stampCardBackground()); }},
        {R"(/Badges/(\d+)\.png)", badge},
        {R"(/Badges/F/(\d+)F_([1-4])\.png)", layerOfBadge},
        {R"(/Feed/VID\.gif)", [](Captures) { return welcomeAnimation(); }},
        {R"(/Feed/(\d+)-back\.png)",
         [](Captures path) { return pngOf(findStory(path[1].toInt()), storyBackground); }},
        {R"(/Feed/(\d+)-back\.gif)", animatedBackground},
        {R"(/Feed/(\d+)-over-([01])\.png)", overlay},
        {R"(/emPic/(\w+)\.jpg)",
         [](Captures path) {
             return jpeg(portrait(seedOf(path[1]), {450, 579}));
         }},
        {R"(/stdPic/([\w.-]+)\.jpg)",
         [](Captures path) {
             return jpeg(portrait(seedOf(path[1]), {220, 282}));
         }},
        {R"(/AppIcon/PC(\w+)\.jpg)",
         [](Captures path) {
             return jpeg(stillLife(iconMotif(path[1]), {160, 160}));
         }},
        {R"(/AppIcon/HBPB(\w+)\.png)",
         [](Captures path) {
             return png(stillLife(iconMotif(path[1]), {744, 98}));
         }},
        {R"(/AppIcon/HB(\w+)\.png)",
         [](Captures path) {
             return png(stillLife(iconMotif(path[1]), {160, 160}));
         }},
        {R"(/Tiles/(\d{1,2})/(\d{1,7})/(\d{1,7})\.png)", tile},
    };
}

// Goes by the path's ending alone, so a route's ending has to agree with the format its function
// encodes.
const char* typeOf(const QString& path)
{
    if (path.endsWith(".gif"))
        return "image/gif";
    return path.endsWith(".jpg") ? "image/jpeg" : "image/png";
}

} // namespace

Download drawnPicture(const QString& path)
{
    for (const auto& [pattern, draw] : routes()) {
        // Anchoring makes the pattern cover the whole path, so longer paths that merely contain it
        // do not match.
        const auto match =
            QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(path);
        // A match ends the search even when its function finds no sample; the bytes are then empty
        // though the type is set.
        if (match.hasMatch())
            return {draw(match.capturedTexts()), typeOf(path)};
    }
    return {};
}

} // namespace tirvo::standin
