/*
 * Writes values as readable text for test failures, most of them through `print`, which takes the
 * form that `QDebug` gives them. Strings and forms are put together by hand.
 */
#include "support/Printers.h"

#include <QDebug>

#include <ostream>

namespace {

template <typename Value>
void print(const Value& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

} // namespace

// Quotes and backslashes inside the text are not escaped, as `QDebug` would do.
void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}

void PrintTo(const QByteArray& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QPointF& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QSizeF& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QSize& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QRectF& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QDateTime& value, std::ostream* out)
{
    print(value, out);
}

void PrintTo(const QJsonValue& value, std::ostream* out)
{
    print(value, out);
}

// Fields keep the order in which the form lists them: a=1 and b=2 show as {a=1, b=2}.
void tirvo::PrintTo(const Form& value, std::ostream* out)
{
    QStringList fields;
    for (const Form::Field& field : value.fields())
        fields += field.name + u'=' + field.value;
    *out << '{' << fields.join(", ").toStdString() << '}';
}
