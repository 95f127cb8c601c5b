#pragma once

#include "standin/shop/Wire.h"

#include <QPolygonF>

/// A freehand sketch of the land around the branches. Points are longitude and latitude.
namespace tirvo::standin {

struct Place
{
    Words name;
    QPointF degrees;
    int fromZoom = 0;
    bool water = false;
};

/// Closed outlines of land, and of the lakes and islands in it.
QList<QPolygonF> shores();
QList<QPolygonF> highways();
QList<Place> places();

} // namespace tirvo::standin
