#pragma once

#include <QImage>

namespace tirvo::standin {

/// A Web Mercator tile of the sample map; null for one that lies outside the world.
QImage mapTile(int zoom, int x, int y);

} // namespace tirvo::standin
