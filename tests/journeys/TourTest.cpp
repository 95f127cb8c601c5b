/*
 * Walks the whole tour on three phones and checks what can be read at chosen stops. A shared
 * helper hands the tour a callback, which at each stop looks the stop's name up in two tables: one
 * of QR codes read from a screenshot, one of texts found on the screen. It counts the checks that
 * it makes, and the total must match the tables at the end.
 */
#include "tour/Tour.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "tour/Visit.h"

#include <QJsonArray>
#include <gmock/gmock.h>

namespace tirvo {
namespace {

/// What a shopper, or a till, must be able to read at these stops of the tour.
void expectTheSights(const QJsonObject& phone, const QMap<QString, QString>& texts)
{
    QMap<QString, std::string> codes{{"card", "M0812345678"},    {"landscape", "M0812345678"},
                                     {"offline", "M0812345678"}, {"wallet", "PAYS"},
                                     {"coupon-qr", "REDM"},      {"staff-qr", ""}};
    // A phone that starts on its side shows its landscape view from the first.
    const QJsonArray size = phone["size"].toArray();
    // Without a size in the phone's settings the array is empty, and the entry stays. For 2160 x
    // 1080 it goes, which leaves five codes to find.
    if (size.size() == 2 && size[0].toInt() > size[1].toInt())
        codes.remove("landscape");
    int checked = 0;
    tour(phone, [&](Visit& visit, const QString& stop) {
        SCOPED_TRACE(qPrintable(stop));
        if (codes.contains(stop)) {
            const QStringList read = qrCodesIn(visit.app().shot());
            // A failed ASSERT leaves only this callback, so the tour goes on to its next stop, and
            // the missing count fails the total as well.
            ASSERT_EQ(read.size(), 1);
            EXPECT_THAT(read[0].toStdString(), testing::StartsWith(codes[stop]));
            ++checked;
        }
        if (texts.contains(stop)) {
            EXPECT_THAT(visit.app().texts().join(u'\n').toStdString(),
                        testing::HasSubstr(texts[stop].toStdString()));
            ++checked;
        }
    });
    // Catches a stop that was renamed, skipped or visited twice, whose checks would otherwise go
    // unnoticed. In English that is 6 codes + 6 texts = 12.
    EXPECT_EQ(checked, codes.size() + texts.size());
}

TEST(Tour, InEnglish)
{
    expectTheSights({}, {{"wallet", "1,520.5"},
                         {"cart", "Total 3 items"},
                         {"order-sent", "Order sent!"},
                         {"award", "You got award!"},
                         {"receipt", "Abbreviated tax invoice"},
                         {"consent", "PDPA Terms and Policy"}});
}

TEST(Tour, InThaiOnASmallDarkPhone)
{
    expectTheSights({{"language", "th-TH"}, {"dark", true}, {"size", QJsonArray{720, 1440}}},
                    {{"cart", "รวม 3 ชิ้น"}, {"receipt", "2570"}, {"badges", "แบจสะสม"}});
}

TEST(Tour, OnATurnedPhone)
{
    expectTheSights({{"size", QJsonArray{2160, 1080}}}, {{"checkout", "Place order"},
                                                         {"time-slots", "Select time for pickup"},
                                                         {"receipt", "Abbreviated tax invoice"},
                                                         {"stores", "Store locations"}});
}

} // namespace
} // namespace tirvo
