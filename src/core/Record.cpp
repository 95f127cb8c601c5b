/*
 * Reads numbers, lists and records out of joined text, and drops what does not fit. `recordsIn`
 * splits the list and keeps the records that `fits` accepts, and the number readers all rest on
 * `toNumber`.
 */
#include "core/Record.h"

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

constexpr double LargestNumber = 1e15;
constexpr double LargestWholeNumber = 1e9;

} // namespace

std::optional<double> toNumber(const QString& text)
{
    bool read = false;
    const double number = text.toDouble(&read);
    // A text such as "nan" or "inf" fails this comparison too, and so gives nothing.
    return read && std::abs(number) < LargestNumber ? std::optional(number) : std::nullopt;
}

double numberIn(const QString& text)
{
    return toNumber(text).value_or(0);
}

int wholeNumberIn(const QString& text)
{
    // Clamping comes before the cast, which would be undefined for a value beyond int: 1e12
    // becomes 1000000000, and 2.9 becomes 2.
    return int(std::clamp(numberIn(text), -LargestWholeNumber, LargestWholeNumber));
}

QStringList splitList(const QString& text, QChar separator)
{
    // Splitting an empty text would give one empty item.
    return text.isEmpty() ? QStringList() : text.split(separator);
}

bool Record::fits(std::span<const Need> needs) const
{
    // Extra fields are allowed; too few would put the index below out of range.
    if (size() < qsizetype(needs.size()))
        return false;
    for (qsizetype field = 0; field < qsizetype(needs.size()); ++field) {
        if (needs[field] == Need::Number && !toNumber(m_fields[field]))
            return false;
    }
    return true;
}

QList<Record> recordsIn(const QString& list, const ListForm& form)
{
    QList<Record> records;
    for (const QString& text : splitList(list, form.betweenRecords)) {
        // Only records that were kept count towards the limit.
        if (records.size() == form.most)
            break;
        if (Record record(text, form.betweenFields); record.fits(form.needs))
            records += record;
    }
    return records;
}

QString withoutSeparators(QString value)
{
    return value.replace(separator::Field, u' ').replace(separator::Arrow, u' ');
}

} // namespace tirvo
