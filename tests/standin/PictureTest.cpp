#include "Served.h"
#include "standin/art/Canvas.h"
#include "standin/art/CodePictures.h"
#include "standin/samples/Codes.h"

#include <QBuffer>
#include <QImageReader>

#include <ZXing/ReadBarcode.h>

namespace tirvo::standin {
namespace {

using Pictures = Served;

QString scanned(const QString& path)
{
    const QImage grey = QImage(path).convertToFormat(QImage::Format_Grayscale8);
    // QImage pads its rows to a multiple of four bytes, so the row length has to be passed along.
    // The view does not copy the pixels, and grey must outlive it.
    const ZXing::ImageView view(grey.bits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    return QString::fromStdString(ZXing::ReadBarcode(view).text());
}

TEST_F(Pictures, TheSampleCodesScanAndAreKnown)
{
    ASSERT_TRUE(writeCodePictures(folder.path()));
    for (const auto& [name, symbology, text] : sampleCodes()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(scanned(folder.filePath(name + ".png")), text);
        // The name of a sample tells what to expect. Receipt texts begin with SLIP, which the app
        // cuts off before asking, hence mid(4), and their header has 19 fields. A name ending in
        // review must bring both v2 and the offer of a rating, other receipts not both. Codes that
        // are neither receipt nor product must be unknown.
        if (name.startsWith("receipt")) {
            const Form reply = core(2000, text.mid(4));
            EXPECT_EQ(table(reply["QR"])[0].size(), 19);
            EXPECT_EQ(reply.has("v2") && reply["review"] == "1", name.endsWith("review"));
        } else if (name.startsWith("product")) {
            EXPECT_EQ(table(core(2001, text)["QR"])[0].size(), 14);
        } else {
            EXPECT_EQ(core(2001, text)["QR"], "-1");
        }
    }
}

TEST_F(Pictures, EveryPictureThatAReplyNamesIsServed)
{
    QStringList urls{"Tiles/8/199/122.png",
                     "emPic/" + core(2000, "000200200588")["cid"] + ".jpg",
                     "AppProfile/PB-" + md5(device) + ".img",
                     "AppIcon/PC1.jpg",
                     "AppIcon/HB1.png",
                     "AppIcon/HBPB1.png",
                     "stdPic/ann.jpg"};
    // In the feed ¦ parts the entries and ¨ their fields. The filter keeps the fields that hold
    // the server's own address.
    for (const QStringList& entry : table(core(11)["feed"], u'¦', u'¨'))
        urls += entry.filter(server->baseUrl());
    for (const QStringList& pack : table(core(2001, "8850000000010")["QRP"]))
        urls += pack[1];
    for (const QStringList& reward : table(core(8)["couponlist"]))
        urls += "Rewards/" + reward[0] + ".png";
    for (const QStringList& badge : table(core(9)["badgevar"]))
        urls << "Badges/" + badge[0] + ".png"
             << "Badges/F/" + badge[0] + "F_4.png";
    for (const QString& id : core(6)["ordervar"].split(u'¦').first(3))
        urls += "Stamp/" + id + ".png";

    // A badge can be listed several times, so the same address may occur more than once.
    urls.removeDuplicates();
    for (const QString& url : urls)
        EXPECT_FALSE(QImage::fromData(get(url)).isNull()) << url.toStdString();
}

TEST_F(Pictures, TheWelcomeAnimationMovesAndNeverEnds)
{
    QBuffer bytes;
    bytes.setData(get("Feed/VID.gif"));
    QImageReader reader(&bytes, "gif");
    const QImage first = reader.read();
    const QImage second = reader.read();
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first, second);
    // Qt reports a loop without end as -1.
    EXPECT_EQ(reader.loopCount(), -1);
    EXPECT_EQ(second.pixelColor(second.rect().center()).alpha(), 0) << "the page shows through";
}

TEST_F(Pictures, AnUploadReplacesThePortraitUntilItIsRemoved)
{
    const auto upload = [&](const QByteArray& file) {
        return client()
            .Post("/App_Upload.php",
                  httplib::MultipartFormDataItems{{"mode", "1"},
                                                  {"uid", device.toStdString()},
                                                  {"file", file.toStdString(), "me.png"}})
            ->body;
    };
    QImage green(90, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    EXPECT_EQ(upload(png(green)), "ret=1");
    // The refused file must leave the earlier portrait in place; the green picture after the
    // restart shows that it did.
    EXPECT_EQ(upload("not a picture"), "ret=-1");

    restart();
    const QString url = "AppProfile/PF-" + md5(device) + ".img";
    const QImage served = QImage::fromData(get(url));
    // 90 by 40 becomes a square of 600, and green this close to the corner means that no border
    // was added.
    EXPECT_EQ(served.size(), QSize(600, 600));
    EXPECT_EQ(served.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_NE(core(0)["pf"], "0");

    // 2004 removes the portrait: its address stops answering, and the next login reports none.
    core(2004);
    EXPECT_EQ(get(url), "");
    EXPECT_EQ(logIn("somchai")["haspf"], "0");
}

} // namespace
} // namespace tirvo::standin
