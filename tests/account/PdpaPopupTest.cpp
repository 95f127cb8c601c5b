/*
 * Checks the consent popup, whose terms are a web page laid over a panel on the stage. The popup
 * comes up only when the card is stored and the configuration says pdpa "0", so both must be in
 * place before the app starts. Pressing the button posts request 2012, and popup and page stay
 * until that is answered.
 */
#include "support/AppTest.h"

namespace tirvo {
namespace {

class PdpaPopupTest : public AppTest
{
protected:
    /// The terms are put only to a member whose card is stored.
    void storeCard() { phone().privateStorage.write("QV/Caches/card.cache", "-"); }

    void start(const QString& update = "0")
    {
        storeCard();
        startAsMember({{"pdpa", "0"}, {"update", update}});
        // Reading the events empties them, so a test sees only the haptics of its own touches.
        app().events();
    }

    const QList<const ScriptedWeb::Page*>& pages() { return phone().web.pages; }
    QPointF button() { return view("pop.inside.btn").rect.center(); }
};

TEST_F(PdpaPopupTest, ShowsTheTermsUntilTheServerHasTakenTheConsent)
{
    app().device({{"language", "th-TH"}});
    start();
    // The stage text holds private-use code points where tone marks would stand; the ordinary
    // spelling would not match.
    EXPECT_EQ(text("pop.inside.maintxt.t.t"), "ข\uf70bอตกลง PDPA ข\uf70bอมูลส\uf70aวนบุคคล");
    ASSERT_EQ(pages().size(), 1);
    EXPECT_EQ(pages()[0]->url, "https://shop.test/pdpa.php?lang=1");

    tap("pop.inside.btn");
    EXPECT_EQ(server.posted(2012).size(), 1);
    EXPECT_EQ(app().events().haptics, (QList{0, 1}));
    EXPECT_EQ(dialog().kind, DialogRequest::Kind::Progress);
    EXPECT_EQ(pages().size(), 1);

    server.reply(2012, {{"ret", "1"}});
    net();
    EXPECT_FALSE(app().dialog());
    EXPECT_TRUE(pages().isEmpty());
    tap("pop.inside.btn");
    EXPECT_EQ(server.posted(2012).size(), 1) << "accepted again while sliding away";
    settle();
    EXPECT_FALSE(view("pop").visible);
    EXPECT_FALSE(view("webload").visible);
}

TEST_F(PdpaPopupTest, AnyTouchThatBeginsOrEndsOnTheButtonAcceptsUnlessItEndsOnTheCover)
{
    phone().web.supported = false;
    start();
    const QPointF title = view("pop.inside.maintxt").rect.center();
    const QPointF cover(540, 400);
    const std::tuple<QPointF, QPointF, int> cases[] = {
        {button(), cover, 0}, {cover, cover, 0}, {button(), title, 1}, {title, button(), 1}};
    for (const auto& [from, to, posts] : cases) {
        // Clears the count, so each case is judged by its own posts.
        server.forgetRequests();
        drag(from, to);
        EXPECT_EQ(server.posted(2012).size(), posts);
        EXPECT_EQ(view("pop.inside.btn").alpha, 0);
        if (posts > 0) {
            // The consent is left unanswered until the app gives up and reports it. The terms must
            // stay up, which also lets the next case use the same popup.
            seconds(31);
            choose("Close");
        }
        EXPECT_TRUE(onStage("pop"));
    }
}

TEST_F(PdpaPopupTest, ThePageLiesOnThePanelOrNowhereOnTheStage)
{
    storeCard();
    server.answer(0, memberConfig({{"pdpa", "0"}}));
    app().start();
    frames(6);
    ASSERT_EQ(pages().size(), 1);
    // Six frames in, the panel is still sliding. The page waits below the 2160 high stage until
    // the panel has arrived.
    EXPECT_GE(pages()[0]->place.top(), 2160);
    frames(60);
    EXPECT_EQ(pages()[0]->place, QRectF(50, 820, 980, 480));

    app().device({{"size", QJsonArray{2160, 1080}}});
    // The page keeps its distance from the middle of the stage. The middle moves from (540, 1080)
    // to (1080, 540), so x goes from 50 to 590 and y from 820 to 280.
    EXPECT_EQ(pages()[0]->place, QRectF(590, 280, 980, 480));

    app().call("LOGOUT");
    EXPECT_TRUE(pages().isEmpty());
}

TEST_F(PdpaPopupTest, AnUpdateTakesItsPlaceAndItsPage)
{
    start("1");
    EXPECT_TRUE(shows("New version is available."));
    EXPECT_TRUE(pages().isEmpty());
    EXPECT_FALSE(view("webload").visible);
}

} // namespace
} // namespace tirvo
