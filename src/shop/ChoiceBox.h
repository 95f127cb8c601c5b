#pragma once

#include "display/Clip.h"

namespace tirvo {

struct Language;

/// A handle to one of the checkout's boxes: a way of delivery or of payment.
class ChoiceBox
{
public:
    struct Content
    {
        int picture;
        QString main;
        QString des; ///< English and Thai
        QString sub; ///< English and Thai
    };

    ChoiceBox(const Clip& view, const Content& content, const Language& language);

    bool usable() const { return box.alpha() == 1; }
    void setUsable(bool usable) const;
    void setMarked(bool marked) const;

    Clip box;
    Clip btn;

private:
    Clip light, iconlight, maintxt, destxt, subtxt;
};

} // namespace tirvo
