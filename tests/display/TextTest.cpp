/*
 * Renders labels and compares screenshots, because what counts is which glyphs and lines appear,
 * not just which string is stored. The Texts fixture shows one label while it is constructed, and
 * drawn() sets its text and returns the pixels of its rectangle. Equal images therefore mean equal
 * drawing, and longestStroke() finds unbroken horizontal lines in them.
 */
#include "support/StageTest.h"

#include <QGlyphRun>
#include <QQuickItem>
#include <QTextLayout>

namespace tirvo {
namespace {

class Texts : public StageTest
{
protected:
    QImage drawn(const QString& text)
    {
        label.setText(text);
        // Private-use and stroke marks must read back unchanged, however they are drawn.
        EXPECT_EQ(label.text(), text);
        return app().shot().copy(0, 200, 600, 120);
    }

    // Not in the window's corner, where the software renderer of Qt 6.4 repeats a strike-through.
    const Text label =
        show(R"(Label { y: 200; width: 600; height: 120; font.pixelSize: 60 })").text("0");
};

int longestStroke(const QImage& image)
{
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The run starts again at 0 in each row, so a stroke at the right edge does not join one
        // at the left.
        for (int x = 0, run = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST_F(Texts, TheThemesColoursFadeFromLightToDark)
{
    show(R"(
        Rectangle { width: 99; height: 99; color: Theme.page }
        Rectangle { x: 99; width: 99; height: 99; color: Theme.blend(Theme.ink, "#3F3B3A", 0.5) })");
    const QImage shot = app().shot();
    EXPECT_EQ(shot.pixelColor(50, 50).name(), "#f7f3f0");
    EXPECT_EQ(shot.pixelColor(150, 50).name(), "#2f2b2a");
}

TEST_F(Texts, PrivateUseMarksAreKeptAndDrawnAsOrdinaryOnes)
{
    const QImage ordinary = drawn("ปิด ป่า ฟ้า ศิลป์ เป็น");
    EXPECT_EQ(drawn("ป\uF701ด ป\uF70Aา ฟ\uF70Bา ศิลป\uF70E เป\uF712น"), ordinary);
    // Guards the comparison above: without the marks the image must differ, so blank labels could
    // not pass.
    EXPECT_NE(drawn("ปด ปา ฟา ศิลป เปน"), ordinary);
}

TEST_F(Texts, ThaiIsSetInTheTypefacesThaiCompanion)
{
    for (const bool bold : {false, true}) {
        QFont font = label.item()->property("font").value<QFont>();
        font.setBold(bold);
        QTextLayout layout("สมาชิก ฿", font);
        // A QTextLayout has no glyph runs until a line has been laid out.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            EXPECT_TRUE(family == "Noto Sans Thai" || family == "Noto Sans") << qPrintable(family);
        }
    }
}

TEST_F(Texts, CharactersUnderStrokesGetOneUnbrokenLine)
{
    EXPECT_LT(longestStroke(drawn("120.50 99")), 40);
    // A stroke mark follows each of the six characters of 120.50. The lower bound rejects a line
    // broken between characters, the upper one a line that runs on under 99.
    const int line = longestStroke(drawn("1\u03362\u03360\u0336.\u03365\u03360\u0336 99"));
    EXPECT_GT(line, 170);
    EXPECT_LT(line, 200);
}

TEST_F(Texts, OnlyTheAppsOwnMarkupIsReadAsMarkup)
{
    const QImage bare = drawn("x");
    label.setMarkup("<b>1</b> &amp; 2");
    EXPECT_EQ(label.text(), "1 & 2");

    // Fetching the picture would warn, which fails the test.
    EXPECT_NE(drawn("x<img src='file:///nowhere.png'>"), bare);
    // Combines a stroke mark with text that looks like a tag. The checks are the one inside
    // drawn() and the absence of a warning.
    drawn("<img src='file:///nowhere.png'>1\u0336");
}

} // namespace
} // namespace tirvo
