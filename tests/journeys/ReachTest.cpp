#include "support/Printers.h"
#include "tour/Tour.h"
#include "tour/Visit.h"

#include <gmock/gmock.h>

#include <QFont>
#include <QQuickItem>

// On every shape that the gallery photographs, what a shopper must read or press lies whole
// between the bars, at rest or after a few strokes of the finger.

namespace tirvo {

void PrintTo(const PhoneShape& shape, std::ostream* out)
{
    *out << shape.name << ' ' << shape.size.width() << " x " << shape.size.height();
}

namespace {

constexpr int MostStrokes = 6;
/// The app's smallest type, in design pixels: nothing a shopper must read is drawn smaller.
constexpr double SmallestType = 28;
/// What a button or a hint keeps clear around it, in design pixels.
constexpr double Margin = 40;
/// What a length may be off by for the sums that give it.
constexpr double Slack = 0.01;
constexpr char Tea[] = "8850000000010";
constexpr char Promotion[] = "8850000000027";

class Reach : public testing::TestWithParam<PhoneShape>
{
protected:
    Reach() : m_visit(GetParam().deviceKeys()) {}

    /// From the top bar's lower edge to the bottom bar's upper edge.
    QRectF band()
    {
        const double top = app().view("mainmenu.bg").rect.bottom();
        return {0, top, app().stage().size().width(), app().view("bar").rect.top() - top};
    }

    /// Whether the view lies whole between the bars, and a press at its middle goes to what holds
    /// it (which for a text is its screen) rather than to something over it.
    testing::AssertionResult inSight(const QString& path, const QString& holder = {})
    {
        const QRectF rect = app().view(path).rect;
        if (!band().adjusted(-Slack, -Slack, Slack, Slack).contains(rect))
            return testing::AssertionFailure()
                   << qPrintable(path) << " at " << testing::PrintToString(rect) << " lies outside "
                   << testing::PrintToString(band());
        const Clip pressed = app().clip(holder.isEmpty() ? path : holder);
        if (!pressed.contains(app().stage().input().shapeAt(rect.center())))
            return testing::AssertionFailure() << qPrintable(path) << " is covered";
        return testing::AssertionSuccess();
    }

    /// Whether the view lies whole within the other, as a tile within the window of its list; or
    /// only from its top to its foot, as a row that reaches beyond the stage's edge.
    testing::AssertionResult wholeIn(const QString& path, const QRectF& window,
                                     bool onlyInHeight = false)
    {
        const QRectF rect = app().view(path).rect;
        const bool whole = onlyInHeight
                               ? window.top() <= rect.top() && rect.bottom() <= window.bottom()
                               : window.contains(rect);
        if (whole)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << qPrintable(path) << " at " << testing::PrintToString(rect) << " lies outside "
               << testing::PrintToString(window);
    }

    /// Whether the text's type is drawn on the stage at least as large as the app's smallest.
    testing::AssertionResult legible(const QString& path)
    {
        const QQuickItem* item = app().clip(path).item();
        const double drawn = app().view(path).rect.height() / item->height() *
                             item->property("font").value<QFont>().pixelSize();
        const double smallest = SmallestType * app().field("MUL").toDouble();
        if (drawn >= smallest - 0.01)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << qPrintable(path) << " is drawn " << drawn << " px high, below " << smallest;
    }

    QRectF stage() { return {{}, app().stage().size()}; }
    /// The stage less the room that a button or a pill keeps from its edges.
    QRectF roomy()
    {
        const double margin = Margin * app().field("MUL").toDouble();
        return stage().adjusted(margin, margin, -margin, -margin);
    }
    bool upright() { return GetParam().size.width() < GetParam().size.height(); }

    /// Two products in the cart, its panel open, and the phone held as the shape is meant.
    void openCart()
    {
        m_visit.start();
        m_visit.open(ScreenId::Feed);
        m_visit.holdAsMeant();
        m_visit.scan(Tea);
        m_visit.tap("pop.inside.b3");
        m_visit.scan(Promotion);
        m_visit.tap("pop.inside.b3");
        m_visit.holdAsMeant();
        m_visit.tap("iconbasket");
        m_visit.holdAsMeant();
        m_visit.wait();
    }

    /// Whether the view lies whole between the bars or whole below them, and so not cut by one.
    testing::AssertionResult notCut(const QString& path)
    {
        const QRectF rect = app().view(path).rect;
        if (rect.top() >= band().bottom() || band().contains(rect))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << qPrintable(path) << " at " << testing::PrintToString(rect) << " is cut by "
               << testing::PrintToString(band());
    }

    /// Scrolls the view into sight with short upward strokes beside it, as a shopper would.
    testing::AssertionResult broughtIntoSight(const QString& path, const QString& holder = {})
    {
        for (int stroke = 0; stroke < MostStrokes && !inSight(path, holder); ++stroke) {
            const double x = std::max(1.0, app().view(path).rect.left() - 12);
            const QRectF room = band();
            const QPointF from(x, room.top() + room.height() * 0.7);
            const QPointF to(x, room.top() + room.height() * 0.4);
            app().press(from);
            for (int step = 1; step <= 6; ++step)
                app().move(from + (to - from) * step / 6);
            app().release(to);
            m_visit.wait();
        }
        return inSight(path, holder);
    }

    ScriptedApp& app() { return m_visit.app(); }

    Visit m_visit;
};

TEST_P(Reach, TheProfileShowsAllItHoldsAndItsButtonLogsOut)
{
    m_visit.start();
    m_visit.open(ScreenId::Feed);
    app().call("PROFILEINI");
    m_visit.holdAsMeant();
    m_visit.wait();
    for (const char* path : {"profile.pf", "profile.pbbtn"})
        EXPECT_TRUE(inSight(path)) << "at rest";
    for (const char* path : {"profile.t1", "profile.t2", "profile.t3", "profile.btn"})
        EXPECT_TRUE(notCut(path)) << "at rest";
    for (const char* path : {"profile.t1", "profile.t2", "profile.t3"})
        EXPECT_TRUE(broughtIntoSight(path, "profile"));
    EXPECT_TRUE(broughtIntoSight("profile.btn"));

    m_visit.tap("profile.btn");
    ASSERT_TRUE(app().dialog());
    EXPECT_EQ(app().dialog()->title, "Log out from your account");
}

TEST_P(Reach, TheCardComesWithItsExpiryNotice)
{
    m_visit.start();
    m_visit.wait();
    const bool turned = GetParam().size.width() > GetParam().size.height();
    EXPECT_TRUE(turned ? inSight("rv.exptxt", "rv") : inSight("card.card.expire", "card"))
        << "at rest";
    EXPECT_THAT(app().texts().join(u'\n').toStdString(),
                testing::HasSubstr("1,250 points expiring"));
}

TEST_P(Reach, TheOpenNewsBoxStandsWholeBetweenTheBars)
{
    m_visit.start();
    for (const QString language : {"en", "th"}) {
        SCOPED_TRACE(language.toStdString());
        if (language != "en")
            m_visit.restart({{"language", language}});
        m_visit.open(ScreenId::Feed);
        m_visit.holdAsMeant();
        m_visit.tap("feed.boxplace.1");
        m_visit.wait();
        // The open box is drawn in front of the list, as its last child.
        const QString box =
            "feed.boxplace." + QString::number(app().view("feed.boxplace").children - 1);
        const QRectF picture = app().view(box + ".over.imgover").rect;
        EXPECT_TRUE(inSight(box + ".over.imgover", box)) << "the picture";
        EXPECT_TRUE(inSight("closebtn")) << "the close button";
        for (const char* caption : {".infor.t.t", ".infor.t2.t"}) {
            EXPECT_TRUE(inSight(box + caption, box)) << caption;
            const QRectF rect = app().view(box + caption).rect;
            EXPECT_GE(rect.top(), picture.bottom())
                << caption << " at " << testing::PrintToString(rect) << " meets the picture at "
                << testing::PrintToString(picture);
        }
        // The button stands in the band's top corner, not down the picture's side.
        const QRectF button = app().view("closebtn").rect;
        const double margin = Margin * app().field("MUL").toDouble();
        EXPECT_LE(button.top(), band().top() + 2 * margin) << testing::PrintToString(button);
    }
}

TEST_P(Reach, TheStoreMapIsHighAndShowsEveryStore)
{
    m_visit.start();
    m_visit.open(ScreenId::Stores);
    m_visit.holdAsMeant();
    m_visit.wait();
    const auto& shown = app().phone().maps.shown;
    ASSERT_EQ(shown.size(), 1);
    const QRectF map = shown.first()->place;
    EXPECT_GE(map.height(), band().height() * 2 / 3) << testing::PrintToString(map);
    ASSERT_FALSE(shown.first()->markers.isEmpty());
    for (const MapMarker& marker : shown.first()->markers) {
        const QRectF pin = app().stage().overlay()[marker.id].stageRect();
        EXPECT_TRUE(map.contains(pin))
            << qPrintable(marker.title) << " at " << testing::PrintToString(pin) << " outside "
            << testing::PrintToString(map);
    }
}

TEST_P(Reach, TheLandscapeCodeStandsBesideAProfileThatCanBeRead)
{
    m_visit.start();
    m_visit.wait();
    if (!m_visit.app().view("rv").visible)
        m_visit.turn();
    m_visit.wait();
    ASSERT_TRUE(app().view("rv").visible);
    ASSERT_TRUE(app().view("rv.profileshow").visible);

    const QRectF code = app().view("rv.qrshow").rect;
    EXPECT_TRUE(stage().contains(code)) << testing::PrintToString(code);
    for (const char* part : {"pf", "head", "nametxt", "pointtxt", "exptxt"}) {
        const QString path = QString("rv.profileshow.") + part;
        const QRectF rect = app().view(path).rect;
        EXPECT_TRUE(stage().contains(rect)) << part << " at " << testing::PrintToString(rect);
        EXPECT_FALSE(rect.intersects(code))
            << part << " at " << testing::PrintToString(rect) << " meets the code at "
            << testing::PrintToString(code);
    }
    EXPECT_TRUE(legible("rv.profileshow.exptxt"));

    // The hint rests whole, with room around it, off the code.
    const QRectF hint = app().view("rv.toast.hint").rect;
    EXPECT_TRUE(wholeIn("rv.toast.hint", roomy()));
    const double margin = Margin * app().field("MUL").toDouble();
    EXPECT_FALSE(hint.intersects(code.adjusted(-margin, -margin, margin, margin)))
        << testing::PrintToString(hint) << " stands close to the code at "
        << testing::PrintToString(code);
}

TEST_P(Reach, TheRegistrationsFirstStepShowsItsFieldAndButtonAtRest)
{
    m_visit.start({});
    m_visit.logIn("guest");
    m_visit.holdAsMeant();
    m_visit.wait();
    for (const char* path : {"card.reg.main.btnbackmenu", "card.reg.main.txt", "card.reg.main.btn"})
        EXPECT_TRUE(inSight(path)) << "at rest";

    m_visit.tap("card.reg.main.txt");
    app().type("card.reg.main.txt", "0890001111");
    m_visit.tap("card.reg.main.btn");
    ASSERT_TRUE(app().dialog());
    EXPECT_EQ(app().dialog()->title, "Confirm registration");
}

TEST_P(Reach, TheRegistrationsSecondStepShowsItsButtonAtRest)
{
    m_visit.start({});
    m_visit.logIn("guest");
    m_visit.holdAsMeant();
    app().type("card.reg.main.txt", "0890001111");
    m_visit.tap("card.reg.main.btn");
    m_visit.choose("Confirm");
    m_visit.holdAsMeant();
    m_visit.wait();
    // Every answer and the button rest whole between the bars. On a turned phone, where the step
    // is fitted to the room, its panel keeps clear of the bars and the stage's edges as well; an
    // upright one shows it as drawn.
    for (const char* path : {"txt1", "txt2", "btnset1", "btnset2", "txt5", "txt6", "txt7", "btn"})
        EXPECT_TRUE(inSight(QString("card.reg.nameinfo.") + path)) << "at rest";
    const double margin = Margin * app().field("MUL").toDouble();
    if (!upright()) {
        EXPECT_TRUE(wholeIn("card.reg.nameinfo.darea",
                            band().intersected(roomy()).adjusted(0, margin, 0, -margin)));
    }
    m_visit.tap("card.reg.nameinfo.btn");
    ASSERT_TRUE(app().dialog());
    EXPECT_EQ(app().dialog()->title, "Please assign your username");
}

TEST_P(Reach, TheCartShowsItsRowsWhole)
{
    openCart();
    const QRectF window = app().view("cart.boxmask").rect;
    for (const char* row : {"cart.boxplace.0", "cart.boxplace.1"}) {
        for (const char* part : {".t", ".t3", ".num"})
            EXPECT_TRUE(wholeIn(row + QString(part), window, true));
    }
    for (const char* path : {"cart.downsum.t", "cart.downsum.pricefrom"})
        EXPECT_TRUE(wholeIn(path, stage()));
    EXPECT_TRUE(wholeIn("cart.downsum.pay.b", roomy()));
}

TEST_P(Reach, TheCheckoutShowsItsPaymentTilesWhole)
{
    openCart();
    m_visit.tap("cart.downsum.pay.b");
    m_visit.tap("ship.d1.btn");
    m_visit.tap("ship.bbtn");
    m_visit.tap("pop.inside.boxplace.0.bg2");
    m_visit.tap("ship.bdbtn");
    app().pickDate(app().phone().clock.now().date());
    m_visit.wait();
    m_visit.choose(app().dialog().value().buttons.value(0).label);
    m_visit.holdAsMeant();
    m_visit.wait();

    // At rest on an upright phone of the usual heights, and at the end of its scroll, under the
    // strokes of a shopper who looks for the tiles, on every phone.
    const QRectF window = app().view("ship.boxmask").rect;
    if (upright() && GetParam().size.height() >= 1280) {
        const double margin = Margin * app().field("MUL").toDouble();
        for (const char* tile : {"ship.headpay.txt", "ship.p1", "ship.p2", "ship.p3"})
            EXPECT_TRUE(wholeIn(tile, window.adjusted(0, 0, 0, -margin))) << "at rest";
    }
    for (int stroke = 0; stroke < MostStrokes; ++stroke) {
        const QPointF from(window.center().x(), window.top() + window.height() * 0.8);
        const QPointF to(window.center().x(), window.top() + window.height() * 0.2);
        app().press(from);
        for (int step = 1; step <= 6; ++step)
            app().move(from + (to - from) * step / 6);
        app().release(to);
        m_visit.wait();
    }
    // The tiles show whole, and with them the heading that says what they are for.
    for (const char* tile : {"ship.headpay.txt", "ship.p1", "ship.p2", "ship.p3"})
        EXPECT_TRUE(wholeIn(tile, window));
    EXPECT_TRUE(wholeIn("ship.downsum.pay.b", roomy()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Reach, testing::ValuesIn(galleryShapes()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tirvo
