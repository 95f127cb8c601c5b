/*
 * Scrambles decimal texts by multiplying them by a random digit, reversing the product and
 * swapping its digits for table symbols. The multiplier and the period stand in plain digits at
 * the two ends, so decoding needs nothing but the same tables. The HDR pair does this to two
 * halves, each with its own key and tables, and adds a marker and a digit that together tell where
 * the first half ends.
 */
#include "core/Scrambler.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace tirvo {
namespace {

constexpr int HalfLength = 10;
constexpr int MarkerOffset = 5;
constexpr int MarkerCount = 20;

/// The two tables that one number is written through.
struct TablePair
{
    const QString& onPeriod;
    const QString& between;

    const QString& at(qsizetype position, int period) const
    {
        // With period 3, positions 0, 3 and 6 go through `onPeriod`, those in between through
        // `between`.
        return position % period == 0 ? onPeriod : between;
    }
};

struct Key
{
    int multiplier;
    int period;
};

Key drawKey(const Scrambler::Dice& dice)
{
    const int multiplier = dice(1, 9);
    return {multiplier, dice(2, 4)};
}

int valueOf(QChar digit)
{
    return digit >= u'0' && digit <= u'9' ? digit.unicode() - u'0' : -1;
}

QChar digitOf(qsizetype value)
{
    return QChar(u'0' + int(value));
}

bool isDigits(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return valueOf(c) >= 0; });
}

/// The digits of `digits` times `factor`, the least significant first.
QString reversedProduct(const QString& digits, int factor)
{
    QString product;
    int carry = 0;
    for (auto digit = digits.crbegin(); digit != digits.crend(); ++digit) {
        carry += valueOf(*digit) * factor;
        product += digitOf(carry % 10);
        carry /= 10;
    }
    // The carry never passes 8 (9 × 9 + 8 = 89), so one last digit holds it. 12 times 3 gives
    // `630`, and the zero that would lead the product is then cut to leave `63`.
    product += digitOf(carry);
    while (product.size() > 1 && product.endsWith(u'0'))
        product.chop(1);
    return product;
}

// Long division, with nothing returned when there is a remainder: 100 by 4 gives `25`, 101 by 4
// gives none. Leading zeros are not kept.
std::optional<QString> wholeQuotient(const QString& digits, int divisor)
{
    QString quotient;
    int rest = 0;
    for (const QChar digit : digits) {
        rest = rest * 10 + valueOf(digit);
        if (!quotient.isEmpty() || rest >= divisor)
            quotient += digitOf(rest / divisor);
        rest %= divisor;
    }
    if (rest != 0)
        return std::nullopt;
    return quotient.isEmpty() ? "0" : quotient;
}

QString encode(const QString& digits, Key key, TablePair tables)
{
    QString body = reversedProduct(digits, key.multiplier);
    // The last digit, the product's most significant, stays plain. For 12 with multiplier 3 and
    // period 2 the body `63` becomes `onPeriod[6]` and `3`, framed by the key as `3` and `2`.
    for (qsizetype i = 0; i + 1 < body.size(); ++i)
        body[i] = tables.at(i, key.period)[valueOf(body[i])];
    return digitOf(key.multiplier) + body + digitOf(key.period);
}

std::optional<QString> decode(const QString& text, TablePair tables)
{
    if (text.size() < 3)
        return std::nullopt;
    const Key key{valueOf(text.front()), valueOf(text.back())};
    QString body = text.mid(1, text.size() - 2);
    // A period of 0 would divide by zero in `at`, a multiplier of 0 in `wholeQuotient`; a key that
    // is no digit reads as -1 and fails here too.
    if (key.multiplier < 1 || key.period < 1 || valueOf(body.back()) < 0)
        return std::nullopt;

    for (qsizetype i = 0; i + 1 < body.size(); ++i) {
        const qsizetype value = tables.at(i, key.period).indexOf(body[i]);
        if (value < 0)
            return std::nullopt;
        body[i] = digitOf(value);
    }
    std::reverse(body.begin(), body.end());
    return wholeQuotient(body, key.multiplier);
}

bool holdsDistinct(const QString& table, int count)
{
    // Distinct symbols make `indexOf` in `decode` the exact inverse of the look-up in `encode`.
    return table.size() == count && QSet<QChar>(table.begin(), table.end()).size() == count;
}

} // namespace

std::optional<ScramblerTables> ScramblerTables::parse(const QString& text)
{
    const QStringList tables = text.split(u',');
    if (tables.size() != 5 || !holdsDistinct(tables.last(), MarkerCount))
        return std::nullopt;
    if (!std::ranges::all_of(tables.first(4), [](auto& t) { return holdsDistinct(t, 10); }))
        return std::nullopt;
    return ScramblerTables{tables[0], tables[1], tables[2], tables[3], tables[4]};
}

int randomNumber(int low, int high)
{
    return QRandomGenerator::global()->bounded(low, high + 1);
}

Scrambler::Scrambler(ScramblerTables tables, Dice dice)
    : m_tables(std::move(tables)), m_dice(std::move(dice))
{}

std::optional<QString> Scrambler::YEncode(const QString& digits) const
{
    if (!isDigits(digits))
        return std::nullopt;
    return encode(digits, drawKey(m_dice), {m_tables.YTable, m_tables.YTable2});
}

std::optional<QString> Scrambler::YEncodeHDR(const QString& digits) const
{
    if (!isDigits(digits))
        return std::nullopt;
    const Key firstKey = drawKey(m_dice);
    const Key secondKey = drawKey(m_dice);
    const int shift = m_dice(1, 9);

    const QString first =
        encode(digits.left(HalfLength), firstKey, {m_tables.YTable2, m_tables.YTable3});
    const QString second =
        encode(digits.mid(HalfLength), secondKey, {m_tables.YTable, m_tables.YTable4});

    // A first half of a single digit would name a marker before the table's start.
    const int r = std::max(shift, MarkerOffset - int(first.size()));
    // The marker's index is the first half's encoded length, less 5, plus r: length 7 with r 4
    // gives 6, and `YDecodeHDR` gets 6 + 5 - 4 = 7 back. Lengths run from 3 to 13 and r up to 9,
    // so the index stays between 0 and 17, inside the twenty markers.
    return m_tables.YTableN[first.size() - MarkerOffset + r] + first + second + digitOf(r);
}

std::optional<QString> Scrambler::YDecode(const QString& text) const
{
    return decode(text, {m_tables.YTable, m_tables.YTable2});
}

std::optional<QString> Scrambler::YDecodeHDR(const QString& text) const
{
    if (text.size() < 2)
        return std::nullopt;
    const qsizetype marker = m_tables.YTableN.indexOf(text.front());
    const int r = valueOf(text.back());
    const qsizetype firstLength = marker + MarkerOffset - r;
    // `left` with a negative length would return the whole text, so such a length is turned away
    // first.
    if (marker < 0 || r < 0 || firstLength < 0)
        return std::nullopt;

    const QString halves = text.mid(1, text.size() - 2);
    const auto first = decode(halves.left(firstLength), {m_tables.YTable2, m_tables.YTable3});
    const auto second = decode(halves.mid(firstLength), {m_tables.YTable, m_tables.YTable4});
    if (!first || !second)
        return std::nullopt;
    // The division drops leading zeros, so each half is padded back to ten digits; a twenty-digit
    // number returns whole.
    return first->rightJustified(HalfLength, u'0') + second->rightJustified(HalfLength, u'0');
}

} // namespace tirvo
