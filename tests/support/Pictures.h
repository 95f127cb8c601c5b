#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

namespace tirvo {

/// The bytes of a PNG of one colour.
QByteArray tinyPng(QColor colour = Qt::red, QSize size = {8, 8});

/// The texts of the QR codes that a till could read from the image.
QStringList qrCodesIn(const QImage& image);

} // namespace tirvo
