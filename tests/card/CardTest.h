#pragma once

#include "support/AppTest.h"

namespace tirvo {

/// The app, with the words for what a shopper does to the member card.
class CardTest : public AppTest
{
protected:
    static constexpr double Rest = 270;
    static inline const QString Wallet = "card.card.bg.black";

    /// Makes the server answer with Mali's card, some of its fields replaced.
    void serveCard(const std::map<int, QString>& changes)
    {
        QStringList fields = memberCard()["cardinfo"].split(u'¦');
        for (const auto& [index, value] : changes)
            fields[index] = value;
        server.answer(3, {{"cardinfo", fields.join(u'¦')}, {"cardvar", "-"}});
    }

    void pull(double distance) { drag({540, 600}, {540, 600 + distance}); }
    void reload()
    {
        pull(500);
        settle();
    }
    void turnToWallet()
    {
        tap("card.card.btn");
        settle();
    }
    void resizeTo(int width, int height) { app().device({{"size", QJsonArray{width, height}}}); }

    /// The digits behind the pay QR on the stage, or else whatever a till would read there.
    QString payDigits()
    {
        const QString code = qrOnStage();
        const Scrambler scrambler(std::get<Settings>(Settings::read(environment)).tables);
        return code.startsWith("PAYS") ? scrambler.YDecodeHDR(code.mid(4)).value_or(code) : code;
    }
};

} // namespace tirvo
