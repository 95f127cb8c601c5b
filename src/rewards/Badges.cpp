/*
 * Folds the server's list of earnings into one entry for each badge and words how often and when
 * last it was earned. parseBadges does the counting; earnedText builds the sentence and has
 * momentText write the date in the member's language.
 */
#include "rewards/Badges.h"

#include "core/Formats.h"
#include "core/Language.h"

namespace tirvo {
namespace {

/// Every number up to the highest gets a box, so one bad record must not ask for millions.
constexpr int HighestNumber = 999;

QString momentText(const BadgeEntry& entry, const Language& language)
{
    const Record date(entry.date, u'-');
    const int month = date.wholeNumber(1);
    QStringList words{date[2], language.pick(MONTH(month), MONTHTH(month)), date[0], entry.time};
    if (language.thai() && toNumber(date[0]))
        words[2] = QString::number(date.wholeNumber(0) + BuddhistEra);
    if (language.thai() && !entry.time.isEmpty())
        words += "น.";
    // Parts that were not sent are dropped, or they would leave double spaces.
    words.removeAll("");
    return words.join(u' ');
}

} // namespace

QString BadgeEntry::earnedText(const Language& language) const
{
    const QString count = QString::number(c);
    return language.pick("You earned this badge " + count + (c > 1 ? " times" : " time") +
                             "\nRecently earned on ",
                         "คุณได\uf70bรับแบจนี้แล\uf70bว " + count + " ครั้ง\nได\uf70bรับล\uf70aาสุดเมื่อ ") +
           momentText(*this, language);
}

Badges parseBadges(const QString& badgevar)
{
    Badges badges;
    int previous = 0;
    for (const Record& record : recordsIn(badgevar, {.needs = BadgeNeeds})) {
        const int number = record.wholeNumber(0);
        if (number < 1 || number > HighestNumber)
            continue;
        BadgeEntry& entry = badges[number];
        // A change of number starts the entry afresh, so the numbers 4, 4, 7 count two and one. A
        // 4 after the 7 would start again at one, which is why a badge's records must be adjacent.
        if (std::exchange(previous, number) != number)
            entry = {.name = record[1], .des = record[4], .type = record[5]};
        // Each record overwrites the moment before it, so the last one in the list has to be the
        // latest.
        entry.date = record[2];
        entry.time = record[3];
        ++entry.c;
    }
    return badges;
}

} // namespace tirvo
