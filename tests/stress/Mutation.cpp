/*
 * Splits a record at its separators, picks one field and returns the record with that field or its
 * surroundings damaged. The dice are the caller's, so the same seed and input give the same
 * damage.
 */
#include "stress/Mutation.h"

#include <QRegularExpression>

namespace tirvo {
namespace {

QByteArray hostileValue(Dice& dice)
{
    // The numbers sit at or beyond common limits: -2147483649 is one below the smallest 32-bit
    // integer.
    const QByteArray values[] = {"",
                                 "0",
                                 "-1",
                                 "-2147483649",
                                 "2147483647",
                                 "999999999999",
                                 "1e308",
                                 "1e-320",
                                 "0.001",
                                 "0x1F",
                                 "twelve",
                                 "\xFF\xC0\x80\xED\xA0",
                                 QByteArray(1, '\0'),
                                 "<img src=\"file:///etc/passwd\"><h1>&",
                                 "../../../escape",
                                 "→",
                                 "\u0336\u0336",
                                 QByteArray(20'000, '9'),
                                 QByteArray("ก้้ ").repeated(3000)};
    return dice.pick(values);
}

} // namespace

QByteArray mutated(QByteArray bytes, Dice& dice)
{
    static const QRegularExpression separators("[|¦→█¯¨ˡ>!#:-]");
    const QString text = QString::fromUtf8(bytes);
    // The ends count as cuts, so field i lies between cuts[i] and cuts[i + 1]. "a|b" gives -1, 1,
    // 3, and field 1 is the one character from 2 on, with an empty separator.
    QList<qsizetype> cuts{-1};
    for (const QRegularExpressionMatch& match : separators.globalMatch(text))
        cuts += match.capturedStart();
    cuts += text.size();

    // Half of the time near the start, where the few fields of a header are.
    const qsizetype reach = dice.oneIn(2) ? std::min<qsizetype>(25, cuts.size()) : cuts.size();
    // There are at least two cuts even for empty bytes, so the limit is never below 1.
    const int field = dice.below(reach - 1);
    const QByteArray before = text.left(cuts[field] + 1).toUtf8();
    const QByteArray value = text.mid(cuts[field] + 1, cuts[field + 1] - cuts[field] - 1).toUtf8();
    const QByteArray separator = text.mid(cuts[field + 1], 1).toUtf8();
    const QByteArray after = text.mid(cuts[field + 1] + 1).toUtf8();

    switch (dice.below(16)) {
    case 0:
        return {};
    case 1:
        // Cuts bytes, not characters, so it may split one; it may also keep the full length.
        return bytes.left(dice.below(bytes.size() + 1));
    case 2:
        return before + value + after;
    case 3:
        return before + value + separator + separator + after;
    case 4:
        // Drops this separator throughout the record, not just here. The last field has none, and
        // then nothing changes.
        return separator.isEmpty() ? bytes : bytes.replace(separator, "");
    // Eleven of the sixteen outcomes replace the value.
    default:
        return before + hostileValue(dice) + separator + after;
    }
}

} // namespace tirvo
