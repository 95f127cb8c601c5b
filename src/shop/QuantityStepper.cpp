/*
 * Drives a cart row's quantity clip, whose current frame is the only record of its state: 1 is
 * closed, 30 is open, and any other is on the move. Unfolding plays from frame 2 and folding from
 * frame 31, each just past a stop.
 */
#include "shop/QuantityStepper.h"

namespace tirvo {
namespace {

constexpr int ClosedFrame = 1;
constexpr int OpenFrame = 30;
constexpr double DimmedAlpha = 0.5;

} // namespace

QuantityStepper::QuantityStepper(const Clip& view)
    : num(view), b(view["b"]), b1(view["b1"]), m1(view["m1"]), m2(view["m2"]),
      txt(view.text("t.txt"))
{
    num.stopsOn({ClosedFrame, OpenFrame});
}

bool QuantityStepper::closed() const
{
    return num.frame() == ClosedFrame;
}

bool QuantityStepper::open() const
{
    return num.frame() == OpenFrame;
}

void QuantityStepper::unfold() const
{
    num.gotoAndPlay(ClosedFrame + 1);
}

void QuantityStepper::fold() const
{
    if (open())
        num.gotoAndPlay(OpenFrame + 1);
}

void QuantityStepper::show(int quantity, int maxsell) const
{
    txt.setText(QString::number(quantity));
    // The dimming only shows the limits; nothing here disables the buttons.
    m1.setAlpha(quantity > 0 ? 1 : DimmedAlpha);
    m2.setAlpha(quantity < maxsell ? 1 : DimmedAlpha);
}

} // namespace tirvo
