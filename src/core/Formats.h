#pragma once

#include <QDateTime>
#include <QString>

namespace tirvo {

/// Counts and points: grouped, with at most two decimals. What is no number shows as 0.
QString nf(double number);
/// Money: grouped, with two decimals.
QString nfz(double number);
/// "yyyy-MM-dd HH:mm:ss"
QString DTF(const QDateTime& time);
/// "09/03/85" for "1985-03-09", with or without a time behind it; "" for what has no such form.
QString shortBirthday(const QString& BDAY);

/// Fills a text up to `width` with zeros on the left, and never cuts it.
QString ZEROPAD(const QString& text, int width);
/// A part of a date or time, with at least two digits.
QString ZeroPad(int number);

// Month names, from 1 for January; "" for any other number.
QString MONTH(int month);
QString MONTHS(int month);
QString MONTHTH(int month);
QString MONTHTHS(int month);

/// Years of the Buddhist era are this much higher.
constexpr int BuddhistEra = 543;

/// Whether `endTime` lies before `startTime`; both are "yyyy-mm-dd hh:mm", with or without
/// seconds. False when either is no such time.
bool CheckExpire(const QString& startTime, const QString& endTime);

/// As 32 lower-case hexadecimal digits, over the text's UTF-8.
QString md5(const QString& text);

} // namespace tirvo
