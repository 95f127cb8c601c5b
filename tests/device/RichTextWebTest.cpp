/*
 * Serves markup from a fake server, opens it through the phone's rich text web service, and checks
 * the texts on the stage, the paths requested and the number of load callbacks. The answer to an
 * open is waited for with net(), so what is served or closed before that call decides the outcome.
 */
#include "SheetTest.h"
#include "device/desktop/PageText.h"

namespace tirvo {
namespace {

constexpr QRectF Place(50, 800, 980, 480);

class RichTextWebTest : public SheetTest
{
protected:
    // The callback reaches through page, so it must not run before the service has returned and
    // the result is assigned. Opening again destroys the page held so far.
    void open()
    {
        page = phone().richTextWeb.open(QString(FakeServer::Base) + "terms", Place,
                                        WebService::Ground::Clear, [this] {
                                            ++loads;
                                            page->setVisible(true);
                                        });
    }

    std::unique_ptr<WebPage> page;
    int loads = 0;
};

TEST_F(RichTextWebTest, ShowsTheTextAndNothingThatThePageRefersTo)
{
    const QString picture = "file://" + looseFile("secret.png", tinyPng(Qt::green, {900, 400}));
    const QString sheet = "file://" + looseFile("secret.css", "p { font-weight: bold }");
    server.serve("terms", QString(R"(<link rel="stylesheet" type="text/css" href="%2">
        <script>if (a<b) steal()</script><img src="%1"><img src="%3logo.png">
        <h3>ข้อตกลง</h3><p>&lt;img src="%1"&gt;</p>)")
                              .arg(picture, sheet, FakeServer::Base)
                              .toUtf8());
    open();
    net();

    // The link, the script and the images leave no text behind, while the escaped tag is shown as
    // the literal characters it spells.
    EXPECT_EQ(app().texts(), (QStringList{"ข้อตกลง", "<img src=\"" + picture + "\">"}));
    EXPECT_EQ(server.downloads, QStringList{"terms"});
    EXPECT_NE(app().shot().pixelColor(Place.center().toPoint()), QColor(Qt::green));

    const QString importing = "<style>@import url('" + sheet + "');</style><p>plain</p>";
    EXPECT_EQ(pageText(importing.toUtf8()).value(0).markup, "plain");
}

TEST_F(RichTextWebTest, ALongPageScrollsToItsVeryEnd)
{
    server.serve("terms", "<p>" + QByteArray("word ").repeated(1000) + "the end</p>");
    open();
    net();
    EXPECT_FALSE(shows("the end"));
    stage().input().wheel(Place.center(), -1000);
    EXPECT_TRUE(shows("the end"));
}

TEST_F(RichTextWebTest, APageThatFailsOrIsClosedNeverReportsLoaded)
{
    // Nothing is served yet, so this load fails. The second one has an answer, but its page is
    // destroyed before net() can deliver it.
    open();
    net();
    server.serve("terms", "<p>Terms</p>");
    open();
    page.reset();
    net();
    EXPECT_EQ(loads, 0);
}

} // namespace
} // namespace tirvo
