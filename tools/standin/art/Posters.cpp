#include "standin/art/Posters.h"

#include "standin/art/Gif.h"

#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace tirvo::standin {
namespace {

constexpr QSize PosterSize(900, 900);

QColor grey(int level)
{
    return {level, level, level};
}

} // namespace

QImage storyBackground(const Story& story)
{
    Canvas canvas(PosterSize);
    const int hue = story.motif.hue;
    canvas.wash(tone(hue + 12, 68, 52), tone(hue - 10, 62, 32));
    QRandomGenerator dice(story.id);
    for (int i = 0; i < 5; ++i) {
        const QPointF centre{dice.bounded(900.0), dice.bounded(900.0)};
        canvas.disc(centre, 140 + dice.bounded(200), white(14));
    }
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            if ((row + column) % 2 == 0)
                canvas.icon(story.motif.icon, QPointF(column, row) * 150, 64, white(20));
        }
    }
    return canvas.finish();
}

QImage storyOverlay(const Story& story, Language language)
{
    Canvas canvas(PosterSize);
    const int hue = story.motif.hue;
    const QPointF centre(450, 370);
    canvas.glow(centre + QPointF(0, 24), 270, tone(hue, 60, 12, 170));
    canvas.disc(centre, 205, fade(165, Qt::white, 575, tone(hue, 90, 90)));
    canvas.icon(story.motif.icon, centre, 250,
                fade(250, tone(hue + 8, 70, 50), 490, tone(hue - 8, 62, 34)));
    canvas.icon("auto_awesome", {690, 190}, 96, tone(46, 100, 80));
    canvas.text(story.headline.in(language), {450, 704}, 96, tone(hue, 60, 12, 80));
    canvas.text(story.headline.in(language), {450, 700}, 96, Qt::white);
    return canvas.finish();
}

QByteArray storyAnimation(const Story& story)
{
    constexpr QSize size(420, 420);
    constexpr int rays = 12;
    const auto draw = [size](double phase) {
        Canvas canvas(size);
        canvas.wash(grey(120), grey(30));
        canvas.painter().setBrush(white(42));
        // One loop turns the rays by the gap between two of them. Angles are in 16ths of a degree.
        constexpr int gap = 360 * 16 / rays;
        const int turn = int(gap * phase / (2 * std::numbers::pi));
        for (int ray = 0; ray < rays; ++ray)
            canvas.painter().drawPie(QRectF(-190, -210, 800, 800), ray * gap - turn, gap / 2);
        return canvas.finish();
    };
    const int hue = story.motif.hue;
    return gif({size, 30, 7, {{0, tone(hue - 10, 62, 20)}, {1, tone(hue + 18, 90, 62)}}, draw});
}

QByteArray welcomeAnimation()
{
    constexpr QSize size(270, 540);
    const auto draw = [size](double phase) {
        Canvas canvas(size);
        canvas.wash(grey(6), grey(52));
        canvas.glow({200 + 24 * std::cos(phase), 470 + 18 * std::sin(phase)}, 270, white(105));
        canvas.glow({30 - 18 * std::sin(phase), 110 + 22 * std::cos(phase)}, 210, white(58));
        QRandomGenerator dice(5);
        for (int lantern = 0; lantern < 18; ++lantern) {
            const QPointF home{dice.bounded(double(size.width())),
                               dice.bounded(double(size.height()))};
            const double own = phase + dice.bounded(2 * std::numbers::pi);
            const double radius = 10 + dice.bounded(26.0);
            const QPointF centre = home + QPointF(5 * std::cos(own), 10 * std::sin(own));
            const QColor light = white(int(26 + 14 * std::sin(own + lantern)));
            QRadialGradient blur(centre, radius);
            blur.setStops({{0.7, light}, {1, white(0)}});
            canvas.disc(centre, radius, blur);
        }
        return canvas.finish();
    };
    const QGradientStops embers{{0, 0x151211}, {0.3, 0x43191B}, {0.6, 0x7A2C20}, {1, 0xB85A24}};
    return gif({size, 60, 10, embers, draw});
}

} // namespace tirvo::standin
