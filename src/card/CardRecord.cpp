/*
 * Turns the server's card text into typed fields, and the expiry fields into a sentence in the
 * given language.
 */
#include "card/CardRecord.h"

#include "core/Formats.h"
#include "core/Language.h"

namespace tirvo {

CardRecord CardRecord::parse(const QString& cardinfo)
{
    const Record record(cardinfo);
    return {.number = record[0],
            .fullName = record[3] + ' ' + record[4],
            .level = record.wholeNumber(5),
            .points = record.number(6),
            .balance = record.number(8),
            .expiryDate = record[9],
            .expiringPoints = record.number(10),
            .noticeWanted = record.number(11) == 1};
}

QString CardRecord::expirySentence(const Language& language) const
{
    // "2019-03-05" splits into year, month and day at 0, 1 and 2; the sentence uses them in
    // reverse order.
    const Record date(expiryDate, u'-');
    const int month = date.wholeNumber(1);
    const QString sentence = nf(expiringPoints) +
                             language.langshow(" points expiring | แต้มจะหมดอายุใน ") + date[2] +
                             ' ' + language.pick(MONTHS(month), MONTHTHS(month)) + ' ' + date[0];
    // Runs of blanks, as where the pieces meet, shrink to one.
    return sentence.simplified();
}

} // namespace tirvo
