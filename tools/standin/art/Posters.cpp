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

/// Dots on a clear ground, because the app lays it faintly over the light page and fully over the
/// dark one: any ground would grey the one or glare on the other.
QByteArray welcomeAnimation()
{
    constexpr QSize size(360, 720);
    constexpr int pitch = 24;
    constexpr double reach = 330;
    constexpr double buttonsRoom = 130; // keeps the dots behind the buttons small
    const auto draw = [size](double phase) {
        Canvas canvas(size);
        canvas.wash(Qt::black, Qt::black);
        for (int y = pitch / 2; y < size.height(); y += pitch) {
            for (int x = pitch / 2; x < size.width(); x += pitch) {
                // Ripples run out from two opposite corners, and die before they reach the logo.
                const double distance = std::min(std::hypot(size.width() - x, y),
                                                 buttonsRoom + std::hypot(x, size.height() - y));
                const double nearness = 1 - distance / reach;
                const double ripple = 0.8 + 0.2 * std::sin(distance / 30 - phase);
                if (const double radius = 11.5 * nearness * ripple; radius > 1)
                    canvas.disc(QPointF(x, y), radius, grey(int(110 + 145 * nearness)));
            }
        }
        return canvas.finish();
    };
    const QGradientStops embers{{0, 0x401416}, {0.45, 0xB52C34}, {0.7, 0xE8402C}, {1, 0xFF7A10}};
    return gif({size, 36, 9, embers, draw, 36});
}

} // namespace tirvo::standin
