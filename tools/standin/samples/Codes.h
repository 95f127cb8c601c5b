#pragma once

#include "standin/shop/State.h"

namespace tirvo::standin {

enum class Symbology { QrCode, Ean13, Code128 };

/// Something to try the scanner on.
struct SampleCode
{
    QString name; ///< Its picture's file name, without ".png".
    Symbology symbology;
    QString text;
};

QList<SampleCode> sampleCodes();

/// The bills behind the sample receipt codes. Anyone may scan them, any number of times.
QList<Order> tillReceipts(const QDateTime& now);

} // namespace tirvo::standin
