#pragma once

#include <QDateTime>
#include <QStringList>

/// How values are written in replies.
namespace tirvo::standin {

using Satang = qint64;

enum class Language { English, Thai };

inline constexpr QChar FieldMark = u'¦';
inline constexpr QChar RecordMark = u'█';
inline constexpr QChar ItemMark = u'¯';
inline constexpr QChar InnerFieldMark = u'¨';
inline constexpr QChar LanguageMark = u'ˡ';
inline constexpr QChar Bar = u'|';

inline constexpr char Refused[] = "-1";

/// A text in both languages.
struct Words
{
    QString english;
    QString thai;

    QString in(Language language) const { return language == Language::Thai ? thai : english; }
    QString joined(QChar mark) const { return english + mark + thai; }
};

Language languageOf(const QString& code);

/// Joins fields. It is a function so that a braced list can be given.
QString record(QChar mark, const QStringList& fields);
/// Blanks whatever would read as a separator, for texts that a member typed.
QString withoutMarks(QString text);

QString number(qint64 value);
QString padded(qint64 value, int digits);
QString flag(bool on);
QString baht(Satang amount);
QString dateText(const QDateTime& moment);
QString timeText(const QDateTime& moment);
QString dateTimeText(const QDateTime& moment);
QString md5(const QString& text);
bool isDigits(const QString& text);

} // namespace tirvo::standin
