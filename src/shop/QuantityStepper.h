#pragma once

#include "display/Text.h"

namespace tirvo {

/// A handle to a cart row's quantity, which a tap unfolds into a minus and a plus button.
class QuantityStepper
{
public:
    explicit QuantityStepper(const Clip& view);

    bool closed() const;
    /// Neither this nor `closed` holds while it moves.
    bool open() const;
    void unfold() const;
    /// Does nothing unless it is open.
    void fold() const;

    void show(int quantity, int maxsell) const;

    Clip num;
    Clip b;  ///< plus; the opener while closed
    Clip b1; ///< minus

private:
    Clip m1, m2;
    Text txt;
};

} // namespace tirvo
