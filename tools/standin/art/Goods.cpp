/*
 * Paints the still lifes, stamps, awards and badges as flat shapes around an icon. The hue of a
 * motif, shifted by a few degrees here and there, colours its whole picture. Shapes are painted
 * from back to front, so the order of calls decides what covers what. The single badge layers and
 * the combined badge come from the same drawing function and therefore match.
 */
#include "standin/art/Goods.h"

#include <QLineF>

namespace tirvo::standin {
namespace {

constexpr int StampHue = 22;
constexpr int BadgeLayers = 4;
constexpr QSize LayerSize(1000, 1000);
constexpr double MedalRadius = 230;

// The point at this distance and angle from the centre. Angles run counterclockwise from the right
// as seen on screen: 90 is straight up, and 100 at -45 lands about 71 to the right and 71 down.
QPointF around(QPointF centre, double distance, double degrees)
{
    return centre + QLineF::fromPolar(distance, degrees).p2();
}

// Adds one layer without clearing the canvas, so calls can be stacked. Any number other than 1, 2
// or 3 draws the sparkles.
void drawBadgeLayer(Canvas& canvas, const Motif& motif, int layer)
{
    const QPointF centre = QRectF({}, LayerSize).center();
    const double top = centre.y() - MedalRadius;
    const double bottom = centre.y() + MedalRadius;
    const int hue = motif.hue;
    if (layer == 1) {
        // Eighteen discs of radius 46, about 74 apart, overlap into a scalloped rim that reaches
        // 260 from the centre.
        for (int degrees = 0; degrees < 360; degrees += 20)
            canvas.disc(around(centre, MedalRadius - 16, degrees), 46,
                        fade(top, tone(hue, 78, 62), bottom, tone(hue - 8, 68, 46)));
    } else if (layer == 2) {
        // Covers the inside of the rim up to 218, so that only the outer 42 of the scallops show.
        canvas.disc(centre, MedalRadius - 12,
                    fade(top, tone(hue + 6, 95, 88), bottom, tone(hue, 85, 70)));
        canvas.ring(centre, MedalRadius - 38, 7, white(190));
    } else if (layer == 3) {
        // The same icon 8 lower, painted first so that it peeps out as a shadow.
        canvas.icon(motif.icon, centre + QPointF(0, 8), 260, tone(hue, 60, 30, 45));
        canvas.icon(motif.icon, centre, 260,
                    fade(top, tone(hue, 65, 46), bottom, tone(hue - 8, 60, 26)));
    } else {
        canvas.icon("auto_awesome", around(centre, 165, 48), 84, Qt::white);
        canvas.disc(around(centre, 160, 215), 11, Qt::white);
        canvas.disc(around(centre, 166, 200), 6, Qt::white);
    }
}

} // namespace

QImage stillLife(const Motif& motif, QSize size, int units)
{
    Canvas canvas(size);
    const int hue = motif.hue;
    // Sizes follow the shorter side, so nothing important is cut off in an oblong picture.
    const double side = std::min(size.width(), size.height());
    const QPointF centre = canvas.centre();
    canvas.wash(tone(hue + 6, 85, 90), tone(hue, 70, 76));
    canvas.disc(centre, side * 0.62, white(35));
    canvas.disc(centre, side * 0.37, white(110));
    canvas.disc(around(centre, side * 0.43, 140), side * 0.028, white(200));
    canvas.disc(around(centre, side * 0.44, 152), side * 0.014, white(200));
    canvas.icon(motif.icon, centre + QPointF(0, side * 0.014), int(side / 2),
                tone(hue, 50, 30, 40));
    canvas.icon(motif.icon, centre, int(side / 2),
                fade(side * 0.25, tone(hue, 55, 46), side * 0.75, tone(hue - 6, 50, 28)));
    if (units > 1) {
        // The tag's far edge lies at 0.32 + 0.135 = 0.455 of the side from the centre, still
        // within the largest circle, whose radius is 0.5.
        const QPointF tag = around(centre, side * 0.32, -45);
        canvas.disc(tag, side * 0.135, Qt::white);
        canvas.disc(tag, side * 0.12, tone(0, 50, 47));
        canvas.text(u'×' + number(units), tag, int(side * 0.1), Qt::white);
    }
    return canvas.finish();
}

QImage stampPicture()
{
    Canvas canvas({440, 440});
    canvas.disc(canvas.centre(), 196,
                fade(0, tone(StampHue + 4, 88, 55), 440, tone(StampHue - 4, 80, 44)));
    canvas.ring(canvas.centre(), 174, 5, white(120));
    // The app writes the date below the cup.
    canvas.icon("local_cafe", canvas.centre() - QPointF(0, 26), 200, Qt::white);
    return canvas.finish();
}

QImage awardPicture()
{
    Canvas canvas({760, 760});
    canvas.glow(canvas.centre() + QPointF(0, 14), 350, tone(StampHue, 80, 45, 200));
    canvas.disc(canvas.centre(), 310, Qt::white);
    canvas.ring(canvas.centre(), 280, 8, tone(StampHue, 95, 88));
    // The icon spans 380 ± 180, so the fade from 200 to 560 runs over its full height.
    canvas.icon("redeem", canvas.centre(), 360,
                fade(200, tone(StampHue + 6, 88, 55), 560, tone(4, 70, 48)));
    return canvas.finish();
}

QImage stampCardBackground()
{
    Canvas canvas({1000, 500});
    canvas.wash(tone(StampHue, 100, 93), tone(StampHue, 100, 84));
    canvas.disc({880, 60}, 230, white(50));
    canvas.disc({70, 500}, 190, white(45));
    canvas.disc({520, 560}, 130, white(35));
    return canvas.finish();
}

QImage badgeLayer(const Motif& motif, int layer)
{
    Canvas canvas(LayerSize);
    drawBadgeLayer(canvas, motif, layer);
    return canvas.finish();
}

// Stacks all layers and trims 110 from each edge. The rim starts at 240, so 130 stay clear beside
// it, which is about 83 pixels after scaling 780 down to 500.
QImage badgePicture(const Motif& motif)
{
    Canvas canvas(LayerSize);
    for (int layer = 1; layer <= BadgeLayers; ++layer)
        drawBadgeLayer(canvas, motif, layer);
    // The grid's pictures overlap their neighbours and captions, so a margin stays clear.
    return canvas.finish().copy(110, 110, 780, 780).scaledToWidth(500, Qt::SmoothTransformation);
}

} // namespace tirvo::standin
