#pragma once

#include <QString>

namespace tirvo {

struct Language;

/// The member's card as the server describes it in `cardinfo`.
struct CardRecord
{
    static CardRecord parse(const QString& cardinfo);

    /// The frame of everything that has one look for each level.
    int levelFrame() const { return level + 1; }
    bool warnsOfExpiry() const { return noticeWanted && expiringPoints > 0; }
    /// "1,250 points expiring 05 Mar 2019", with the day and the year as they were sent.
    QString expirySentence(const Language& language) const;

    QString number;
    QString fullName;
    int level = 0;
    double points = 0;
    double balance = 0; ///< in baht
    QString expiryDate; ///< "YYYY-MM-DD"
    double expiringPoints = 0;
    bool noticeWanted = false;
};

} // namespace tirvo
