#pragma once

#include "core/Record.h"

namespace tirvo {

/// Where the stamp card's pictures are kept, on the server and in the picture cache.
inline const QString StampFolder = "Stamp";

/// The member's stamp card as the server has it.
struct StampCardRecord
{
    static constexpr int Stamps = 6;

    static StampCardRecord parse(const QString& text)
    {
        const Record record(text);
        const auto path = [&](int field) { return StampFolder + '/' + record[field] + ".png"; };
        StampCardRecord card{path(0), path(1), path(2), record.wholeNumber(3),
                             record.number(4) == 1};
        for (int slot = 1; slot <= Stamps; ++slot)
            card.texts += record[4 + slot];
        return card;
    }

    // Under the server's base URL.
    QString awardPicture, stampPicture, backgroundPicture;
    int collected = 0;
    bool collectable = false; ///< the next slot may be collected now
    QStringList texts;        ///< one for each stamp
};

} // namespace tirvo
