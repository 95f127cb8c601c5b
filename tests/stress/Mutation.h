#pragma once

#include "stress/Dice.h"

#include <QByteArray>

namespace tirvo {

/// The bytes with one thing wrong: emptied, cut short, a separator dropped or doubled, or a value
/// made huge, negative, no number, invalid UTF-8 or markup.
QByteArray mutated(QByteArray bytes, Dice& dice);

} // namespace tirvo
