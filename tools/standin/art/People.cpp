/*
 * Makes the pictures of people: faces and a hilly background drawn from plain shapes, and uploads
 * cut to size. A face takes its colours and hair from remainders of the seed alone, which makes it
 * repeatable. Both drawings are layered from back to front.
 */
#include "standin/art/People.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainterPath>

#include <cmath>

namespace tirvo::standin {

QImage portrait(int seed, QSize size)
{
    // Since 131 and 360 share no factor, seeds 0 to 359 all get different hues: 0 gives 200, 1
    // gives 331 and 2 gives 102. Seeds are expected not to be negative.
    const int hue = (200 + seed % 360 * 131) % 360;
    const int skin = 76 - seed % 3 * 5;
    const QColor hair = tone(18, 28, 14 + seed % 4 * 3);
    Canvas canvas(size);
    canvas.wash(tone(hue, 70, 88), tone(hue + 14, 60, 74));

    // A hundred units across, from the middle of the lower edge.
    QPainter& painter = canvas.painter();
    // From here on up is negative y, and a unit is a hundredth of the height.
    painter.translate(size.width() / 2.0, size.height());
    painter.scale(size.height() / 100.0, size.height() / 100.0);
    const auto box = [&](const QRectF& place, double radius, const QColor& colour) {
        painter.setBrush(colour);
        painter.drawRoundedRect(place, radius, radius);
    };
    // Odd seeds get long hair, drawn before the body and head so that it falls behind them.
    if (seed % 2 == 1)
        box({-25, -82, 50, 62}, 23, hair);
    box({-35, -25, 70, 60}, 24, tone(hue + 160, 48, 46));
    box({-7.5, -40, 15, 23}, 7.5, tone(24, 58, skin - 7));
    canvas.disc({0, -63}, 21.5, hair);
    for (const double side : {-1, 1})
        canvas.disc({side * 19, -53}, 4, tone(24, 62, skin - 4));
    box({-18.5, -75, 37, 43}, 18, tone(26, 70, skin));

    QPainterPath fringe({-20, -58});
    fringe.cubicTo({-24, -86}, {24, -86}, {20, -58});
    fringe.quadTo({14, -63}, {9, -69});
    fringe.quadTo({-4, -62}, {-20, -58});
    painter.fillPath(fringe, hair);

    for (const double side : {-1, 1}) {
        canvas.disc({side * 7.5, -54}, 1.9, hair);
        canvas.disc({side * 11.5, -47}, 3.2, tone(5, 80, 68, 70));
    }
    QPainterPath smile({-5.5, -44.5});
    smile.quadTo({0, -39}, {5.5, -44.5});
    painter.strokePath(smile, QPen(tone(5, 45, 36), 1.5, Qt::SolidLine, Qt::RoundCap));
    return canvas.finish();
}

QImage landscape()
{
    Canvas canvas(BackgroundSize);
    const double width = BackgroundSize.width();
    const double height = BackgroundSize.height();
    canvas.wash(tone(350, 70, 68), tone(42, 100, 72));
    canvas.glow({1240, 520}, 520, white(150));
    canvas.disc({1240, 520}, 130, tone(46, 100, 92));
    for (int ridge = 0; ridge < 4; ++ridge) {
        QPainterPath hills({0, height});
        // Runs past the right edge, as steps of 10 would otherwise end at 2030, short of the width
        // of 2038.
        for (int x = 0; x <= width + 10; x += 10)
            hills.lineTo(x, 620 + ridge * 115 + 62 * std::sin(x / 260.0 + ridge * 2.1) +
                                24 * std::sin(x / 97.0 + ridge));
        hills.lineTo(width + 10, height);
        canvas.painter().fillPath(hills, tone(358 - ridge * 10, 52 - ridge * 4, 62 - ridge * 12));
    }
    return canvas.finish();
}

QImage cropped(const QByteArray& file, QSize size)
{
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    // The largest centred area with the target's proportions: for 600 x 600, a 4000 x 3000 picture
    // gives 3000 x 3000 starting at x = 500. The minimum of one pixel keeps very narrow pictures
    // from yielding an empty area.
    QRect middle({}, size.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(picture.rect().center());
    return picture.copy(middle & picture.rect())
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace tirvo::standin
