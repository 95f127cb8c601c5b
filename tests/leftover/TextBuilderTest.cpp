/*
 * Feeds descriptor strings to a TextBuilder and checks what it builds under a host clip: size,
 * text, and whether a press reaches the callback. The builder is given a stage and a language, and
 * for some kinds it takes the text from the records in finres.
 */
#include "leftover/TextBuilder.h"
#include "HostTest.h"

namespace tirvo {
namespace {

using TextBuilderTest = HostTest;

TEST_F(TextBuilderTest, TheSampleIsOneLabelInTheCurrentLanguage)
{
    const Language thai{1};
    const TextBuilder builder(stage(), thai);
    builder.Automate(host, builder.ar, {});
    EXPECT_EQ(host.childCount(), 1);
    EXPECT_EQ(host.text("Empty.t").text(), "...No News...");
    EXPECT_LT(host.width(), 400);
}

TEST_F(TextBuilderTest, EachKindHasItsWidthTextAndPress)
{
    const struct
    {
        QString descriptor, text;
        double width;
        bool hearsPress;
    } cases[] = {{"||0|0|40||Own|300|a", "field", 300, false},
                 {"||1|0|40||Own|A|a", "first", 1080, true},
                 {"||1ˡx|1|40||Own|500|b", "", 500, true},
                 {"||2|0|40|0xFF0000ˡ200ˡ1|Ownˡไทย||a", "Own", 200, true},
                 {"||4|0|40||Own||a", "centred", 1080, false}};
    TextBuilder builder(stage(), core().language);
    // Records are matched by kind and name, and the first match wins, so kind 1 shows "first" and
    // not "second". Kind 2 shows its own text, so "unused" must not appear.
    builder.finres = "0|a|fieldˡ1|a|firstˡ1|a|secondˡ2|a|unusedˡ4|a|centred";
    for (const auto& [descriptor, shown, width, hearsPress] : cases) {
        SCOPED_TRACE(descriptor.toStdString());
        bool pressed = false;
        builder.Automate(host, {descriptor, "||9"}, [&](auto&) { pressed = true; });
        tap("host.0.t");
        EXPECT_EQ(text("host.0.t"), shown);
        EXPECT_EQ(view("host.0.t").rect.width(), width);
        EXPECT_EQ(pressed, hearsPress);
        EXPECT_EQ(view("host.Empty").children, 0);
        host.clear();
    }
}

TEST_F(TextBuilderTest, AFieldKeepsToItsOptions)
{
    TextBuilder(stage(), core().language).Automate(host, {"||0|0|40||ˡ|Aˡ4ˡ0-9ˡ3|pin"}, {});
    EXPECT_EQ(view("host.pin.t").rect.size(), QSizeF(1080, 240));
    // The letters fall outside 0-9 and are dropped, which leaves 12345; the limit of 4 then cuts
    // that to 1234.
    app().type("host.pin.t", "1a2b345");
    app().key("Enter");
    EXPECT_EQ(text("host.pin.t"), "1234");
}

} // namespace
} // namespace tirvo
