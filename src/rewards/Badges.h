#pragma once

#include "core/Record.h"

#include <array>
#include <map>

namespace tirvo {

struct Language;

/// A badge that the member has earned, once or more.
struct BadgeEntry
{
    QString name; ///< "English|Thai", as is `des`
    QString des;
    QString type;
    QString date; ///< of the last earning, "YYYY-MM-DD"
    QString time;
    int c = 0; ///< how often it was earned

    /// Two lines that say how often, and when last.
    QString earnedText(const Language& language) const;
};

/// The earned badges by their number.
using Badges = std::map<int, BadgeEntry>;

/// What a badge's box and pop-up read from an earning: number, name, date, time and description.
/// Its type, after them, is kept where it is sent but shown nowhere.
inline constexpr std::array BadgeNeeds{Need::Number, Need::Text, Need::Text, Need::Text,
                                       Need::Text};

/// Reads the server's records, one for each earning. Those of one badge follow each other.
Badges parseBadges(const QString& badgevar);

} // namespace tirvo
