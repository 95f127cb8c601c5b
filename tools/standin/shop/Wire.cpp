#include "standin/shop/Wire.h"

#include <QCryptographicHash>

#include <algorithm>

namespace tirvo::standin {

Language languageOf(const QString& code)
{
    return code == "1" ? Language::Thai : Language::English;
}

QString record(QChar mark, const QStringList& fields)
{
    return fields.join(mark);
}

QString withoutMarks(QString text)
{
    for (const QChar mark :
         {FieldMark, RecordMark, ItemMark, InnerFieldMark, LanguageMark, Bar, QChar(u'→')})
        text.replace(mark, u' ');
    return text;
}

QString number(qint64 value)
{
    return QString::number(value);
}

QString padded(qint64 value, int digits)
{
    return number(value).rightJustified(digits, u'0');
}

QString flag(bool on)
{
    return on ? "1" : "0";
}

QString baht(Satang amount)
{
    return QString::number(double(amount) / 100, 'f', 2);
}

QString dateText(const QDateTime& moment)
{
    return moment.date().toString(Qt::ISODate);
}

QString timeText(const QDateTime& moment)
{
    return moment.time().toString(Qt::ISODate);
}

QString dateTimeText(const QDateTime& moment)
{
    return dateText(moment) + u' ' + timeText(moment);
}

QString md5(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

bool isDigits(const QString& text)
{
    return !text.isEmpty() &&
           std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace tirvo::standin
