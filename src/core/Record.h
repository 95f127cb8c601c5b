#pragma once

#include <QStringList>

#include <limits>
#include <optional>
#include <span>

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

/// What a row reads from one field of its record: any text, or a number.
enum class Need { Text, Number };

/// A text split into its fields. Those that a short record lacks read as "" and 0.
class Record
{
public:
    Record() = default;
    explicit Record(const QString& text, QChar separator = separator::Field)
        : m_fields(text.split(separator))
    {}

    /// Whether it holds a field for each need, in order, with a number wherever one is needed.
    /// A record that does not, such as the "-1" that stands for an empty list, makes no row.
    bool fits(std::span<const Need> needs) const;

    QString operator[](qsizetype index) const { return m_fields.value(index); }
    double number(qsizetype index) const { return numberIn((*this)[index]); }
    int wholeNumber(qsizetype index) const { return wholeNumberIn((*this)[index]); }
    qsizetype size() const { return m_fields.size(); }

private:
    QStringList m_fields;
};

/// How a list's records are joined, how many of them a screen takes, and what each must hold.
struct ListForm
{
    std::span<const Need> needs;
    qsizetype most = std::numeric_limits<qsizetype>::max();
    QChar betweenRecords = separator::Record;
    QChar betweenFields = separator::Field;
};

/// The records of a list that fit its form, in order, and no more than `form.most` of them.
QList<Record> recordsIn(const QString& list, const ListForm& form);

/// Makes a value fit to be one field of a cache file, where a separator would shift the rest.
QString withoutSeparators(QString value);

} // namespace tirvo
