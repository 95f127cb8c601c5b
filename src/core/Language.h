#pragma once

#include "core/Record.h"

namespace tirvo {

/// English or Thai, chosen once at the start.
struct Language
{
    int LANG = 0; ///< 0 English, 1 Thai

    static Language of(const QString& Dlang) { return {Dlang.contains("th") ? 1 : 0}; }

    bool thai() const { return LANG == 1; }
    /// The frame that shows a view in this language.
    int frame() const { return LANG + 1; }

    /// This language's half of "English|Thai"; the English one when the other is missing or empty.
    QString langshow(const QString& pair, QChar between = separator::Pair) const
    {
        const Record halves(pair, between);
        return halves[LANG].isEmpty() ? halves[0] : halves[LANG];
    }

    /// For texts with values in them, which might themselves hold a separator.
    QString pick(const QString& english, const QString& inThai) const
    {
        return thai() ? inThai : english;
    }
};

} // namespace tirvo
