#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tirvo {

/// The substitution tables of the scrambler. They must equal the server's.
struct ScramblerTables
{
    QString YTable;  ///< A
    QString YTable2; ///< B
    QString YTable3; ///< C
    QString YTable4; ///< D
    QString YTableN; ///< N, the length markers

    /// Reads "A,B,C,D,N": four tables of ten distinct symbols and one of twenty.
    static std::optional<ScramblerTables> parse(const QString& text);
};

/// A whole number from `low` to `high`, both included.
int randomNumber(int low, int high);

/// Hides the numbers that go into QR codes and look-ups, in a way that the server can reverse.
/// Numbers are texts of decimal digits, of any length.
class Scrambler
{
public:
    using Dice = std::function<int(int low, int high)>;

    explicit Scrambler(ScramblerTables tables, Dice dice = randomNumber);

    /// Nothing comes back for a text that holds anything but digits. An empty text counts as 0.
    std::optional<QString> YEncode(const QString& digits) const;
    /// Scrambles the first ten digits and the rest separately, behind a length marker.
    std::optional<QString> YEncodeHDR(const QString& digits) const;

    std::optional<QString> YDecode(const QString& text) const;
    std::optional<QString> YDecodeHDR(const QString& text) const;

private:
    ScramblerTables m_tables;
    Dice m_dice;
};

} // namespace tirvo
