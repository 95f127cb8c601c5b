#pragma once

#include <QBrush>
#include <QImage>

#include <functional>

namespace tirvo::standin {

/// An endless animation in the colours of one gradient, which spares it dithering and banding.
struct Loop
{
    QSize size;
    int frames = 0;
    int centisecondsPerFrame = 0;
    QGradientStops colours; ///< What black, the greys and white become.
    /// Draws in grey. The phase goes once round, in radians.
    std::function<QImage(double phase)> draw;
    int clearBelow = 0; ///< Darker greys than this are left transparent.
};

/// Empty when the encoder fails.
QByteArray gif(const Loop& loop);

} // namespace tirvo::standin
