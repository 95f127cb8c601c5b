/*
 * Fills one checkout box with its picture and texts, then shows its state through alpha,
 * visibility and tint alone.
 */
#include "shop/ChoiceBox.h"

#include "core/Language.h"
#include "display/Text.h"

#include <QColor>

namespace tirvo {
namespace {

constexpr double DimmedAlpha = 0.3;
constexpr QRgb MainTint = 0xF74555;
constexpr QRgb DescriptionTint = 0xDB6018;
constexpr QRgb SubTint = 0xFFFFFF;

} // namespace

ChoiceBox::ChoiceBox(const Clip& view, const Content& content, const Language& language)
    : box(view), btn(view["btn"]), light(view["light"]), iconlight(view["iconlight"]),
      maintxt(view["maintxt"]), destxt(view["destxt"]), subtxt(view["subtxt"])
{
    view["icon"].gotoAndStop(content.picture);
    maintxt.text("t.t").setText(content.main);
    destxt.text("t.t").setText(language.langshow(content.des));
    subtxt.text("t.t").setText(language.langshow(content.sub));
}

void ChoiceBox::setUsable(bool usable) const
{
    // The alpha is itself the state: usable() tests it for exactly 1, so a box dimmed to 0.3 reads
    // as unusable.
    box.setAlpha(usable ? 1 : DimmedAlpha);
}

void ChoiceBox::setMarked(bool marked) const
{
    // QColor drops the alpha of a QRgb, so these six-digit tints come out opaque.
    const auto tint = [marked](QRgb colour) {
        return marked ? QColor(colour) : QColor(Qt::transparent);
    };
    light.setVisible(marked);
    iconlight.setVisible(marked);
    maintxt.setTint(tint(MainTint));
    destxt.setTint(tint(DescriptionTint));
    subtxt.setTint(tint(SubTint));
}

} // namespace tirvo
