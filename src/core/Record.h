#pragma once

#include <QStringList>

#include <optional>

namespace tirvo {

/// The signs that the server, the cache files and the callback lists join texts with.
namespace separator {
constexpr QChar Pair = u'|';   ///< English from Thai; values inside a field
constexpr QChar Name = u'ˡ';   ///< English from Thai in the server's names
constexpr QChar Field = u'¦';  ///< fields of a record; items of a list
constexpr QChar Detail = u'¨'; ///< fields of a store or a feed entry
constexpr QChar Record = u'█';
constexpr QChar Item = u'¯';  ///< items of a receipt
constexpr QChar Arrow = u'→'; ///< halves of a cache file; fields of a callback
} // namespace separator

/// A decimal number of a size that a shop can mean. Anything else, "" too, gives nothing.
std::optional<double> toNumber(const QString& text);
/// As `toNumber`, with 0 for what is none.
double numberIn(const QString& text);
/// As `numberIn`, cut to a whole number that is safe to do sums with.
int wholeNumberIn(const QString& text);

/// The items of a list; an empty text has none.
QStringList splitList(const QString& text, QChar separator);

/// A copy of the list without the item at that index, if there is one.
template <typename Item>
QList<Item> deleteArray(QList<Item> Ar, qsizetype id)
{
    if (id >= 0 && id < Ar.size())
        Ar.removeAt(id);
    return Ar;
}

/// A text split into its fields. Those that a short record lacks read as "" and 0.
class Record
{
public:
    Record() = default;
    explicit Record(const QString& text, QChar separator = separator::Field)
        : m_fields(text.split(separator))
    {}

    QString operator[](qsizetype index) const { return m_fields.value(index); }
    double number(qsizetype index) const { return numberIn((*this)[index]); }
    int wholeNumber(qsizetype index) const { return wholeNumberIn((*this)[index]); }
    qsizetype size() const { return m_fields.size(); }

private:
    QStringList m_fields;
};

/// Makes a value fit to be one field of a cache file, where a separator would shift the rest.
QString withoutSeparators(QString value);

} // namespace tirvo
