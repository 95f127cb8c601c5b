#include "core/Escapes.h"

#include <QRegularExpression>

namespace tirvo {

std::optional<QString> unescapeString(const QString& input)
{
    static const QRegularExpression fourHexDigits(R"(\A[0-9a-fA-F]{4}\z)");
    constexpr QStringView Letters = u"\"\\/bfnrt";
    constexpr QStringView Meanings = u"\"\\/\b\f\n\r\t";

    QString text;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i] != u'\\' || i + 1 == input.size()) {
            text += input[i];
        } else if (const QChar letter = input[++i]; letter == u'u') {
            const QString digits = input.mid(i + 1, 4);
            if (!fourHexDigits.match(digits).hasMatch())
                return std::nullopt;
            text += QChar(digits.toUShort(nullptr, 16));
            i += digits.size();
        } else if (Letters.contains(letter)) {
            text += Meanings[Letters.indexOf(letter)];
        } else {
            text.append(u'\\').append(letter);
        }
    }
    return text;
}

} // namespace tirvo
