/*
 * Declares printers that GoogleTest finds by the namespace of the value's type, which is why those
 * for Qt's types are global. A test must include them before its expectations use such a type.
 */
#pragma once

#include "device/Form.h"

#include <QDateTime>
#include <QJsonValue>
#include <QRectF>

#include <iosfwd>

// How failed expectations show these types.

void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QPointF& value, std::ostream* out);
void PrintTo(const QSizeF& value, std::ostream* out);
void PrintTo(const QSize& value, std::ostream* out);
void PrintTo(const QRectF& value, std::ostream* out);
void PrintTo(const QDateTime& value, std::ostream* out);
void PrintTo(const QJsonValue& value, std::ostream* out);

namespace tirvo {

void PrintTo(const Form& value, std::ostream* out);

} // namespace tirvo
