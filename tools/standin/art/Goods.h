#pragma once

#include "standin/art/Canvas.h"
#include "standin/samples/Catalogue.h"

/// Pictures of things to buy and to earn.
namespace tirvo::standin {

/// A motif on a pastel ground. All that matters lies inside the largest circle.
QImage stillLife(const Motif& motif, QSize size, int units = 1);

QImage stampPicture();
QImage awardPicture();
QImage stampCardBackground();

/// One layer, from 1 at the back.
QImage badgeLayer(const Motif& motif, int layer);
/// The layers together, for the grid.
QImage badgePicture(const Motif& motif);

} // namespace tirvo::standin
