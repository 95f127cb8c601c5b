#pragma once

#include "display/Stage.h"

namespace tirvo {

struct SeenText
{
    QString text;
    QRectF place; ///< the part of it that lies on the stage and within its masks
};

/// What somebody who looks at the stage can read, from back to front. Icons are not texts.
QList<SeenText> seenTexts(Stage& stage);

/// The view's own text when it is a text or a field, else that of the first one it shows.
QString textOf(Stage& stage, const Clip& view);

/// The view when it is a field, else the first field it shows.
Clip fieldIn(Stage& stage, const Clip& view);

} // namespace tirvo
