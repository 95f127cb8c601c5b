#include "support/Printers.h"
#include "tour/Tour.h"
#include "tour/Visit.h"

#include <gmock/gmock.h>

// On every shape that the gallery photographs, what a shopper must read or press lies whole
// between the bars, at rest or after a few strokes of the finger.

namespace tirvo {

void PrintTo(const PhoneShape& shape, std::ostream* out)
{
    *out << shape.name << ' ' << shape.size.width() << " x " << shape.size.height();
}

namespace {

constexpr int MostStrokes = 6;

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
        if (!band().contains(rect))
            return testing::AssertionFailure()
                   << qPrintable(path) << " at " << testing::PrintToString(rect) << " lies outside "
                   << testing::PrintToString(band());
        const Clip pressed = app().clip(holder.isEmpty() ? path : holder);
        if (!pressed.contains(app().stage().input().shapeAt(rect.center())))
            return testing::AssertionFailure() << qPrintable(path) << " is covered";
        return testing::AssertionSuccess();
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

INSTANTIATE_TEST_SUITE_P(Shapes, Reach, testing::ValuesIn(galleryShapes()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tirvo
