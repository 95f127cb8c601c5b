#pragma once

#include "display/Clip.h"
#include "display/Picture.h"

#include <QVariant>

namespace tirvo {

/// Makes the picture all that a `Fitted` view shows.
inline void showFitted(const Clip& fitted, const QImage& image)
{
    const Clip holder = fitted["holder"];
    holder.clear();
    holder.addPicture(Picture(image), image.rect());
    fitted.setProperty("art", QRectF(image.rect()));
}

} // namespace tirvo
