/*
 * Writes amounts, dates and month names as text, pads numbers, compares two time stamps and hashes
 * text. The functions keep no state, and some build on others: nf trims what nfz wrote, and MONTHS
 * cuts what MONTH returns. Numbers that are not finite, months out of range and unreadable time
 * stamps give a zero, an empty text or false, not an error.
 */
#include "core/Formats.h"

#include "core/Record.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace tirvo {
namespace {

QString monthOf(const QString& names, int month)
{
    // value() gives an empty text for an index outside the list, so months 0 and 13 need no check.
    return names.split(u' ').value(month - 1);
}

QDateTime timeIn(const QString& text)
{
    static const QRegularExpression pattern(
        R"(\A\s*(\d{4})-(\d\d?)-(\d\d?) (\d\d?):(\d\d?)(?::(\d\d?))?\s*\z)");
    const QRegularExpressionMatch match = pattern.match(text);
    // A part that is absent counts as 0, so "2024-05-01 9:30" is read with 0 seconds. A text that
    // doesn't match gives the date 0-0-0, which is invalid.
    const auto number = [&](int index) { return match.captured(index).toInt(); };
    const QTime time(number(4), number(5), number(6));
    // The time is checked by itself because QDateTime would turn an invalid one into midnight, and
    // 25:00 would pass as 00:00.
    return time.isValid() ? QDateTime({number(1), number(2), number(3)}, time) : QDateTime();
}

} // namespace

QString nf(double number)
{
    // 1234 comes as "1,234.00" and leaves as "1,234"; 1234.5 comes as "1,234.50" and leaves as
    // "1,234.5".
    QString text = nfz(number);
    if (text.endsWith(".00"))
        text.chop(3);
    else if (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString nfz(double number)
{
    // What rounds to nothing must not keep its minus sign.
    const bool shown = std::isfinite(number) && std::abs(number) >= 0.005;
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(shown ? number : 0, 'f', 2);
}

QString DTF(const QDateTime& time)
{
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

QString shortBirthday(const QString& BDAY)
{
    const Record date(BDAY.section(u' ', 0, 0), u'-');
    return date[2].isEmpty() ? QString() : date[2] + u'/' + date[1] + u'/' + date[0].right(2);
}

QString ZEROPAD(const QString& text, int width)
{
    return text.rightJustified(width, u'0');
}

QString ZeroPad(int number)
{
    return (number < 10 ? "0" : "") + QString::number(number);
}

QString MONTH(int month)
{
    return monthOf("January February March April May June July August September October November "
                   "December",
                   month);
}

QString MONTHS(int month)
{
    return MONTH(month).left(3);
}

QString MONTHTH(int month)
{
    return monthOf("มกราคม กุมภาพันธ์ มีนาคม เมษายน พฤษภาคม มิถุนายน กรกฎาคม สิงหาคม กันยายน ตุลาคม "
                   "พฤศจิกายน ธันวาคม",
                   month);
}

QString MONTHTHS(int month)
{
    // The Thai short forms are not the beginnings of the long names, so they need a list of their
    // own.
    return monthOf("ม.ค. ก.พ. มี.ค. เม.ย. พ.ค. มิ.ย. ก.ค. ส.ค. ก.ย. ต.ค. พ.ย. ธ.ค.", month);
}

bool CheckExpire(const QString& startTime, const QString& endTime)
{
    const QDateTime start = timeIn(startTime);
    const QDateTime end = timeIn(endTime);
    // Equal times give false.
    return start.isValid() && end.isValid() && end < start;
}

QString md5(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace tirvo
