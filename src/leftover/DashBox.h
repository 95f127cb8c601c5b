#pragma once

#include "leftover/LibraryView.h"

namespace tirvo {

/// A dashboard's box: a caption beside one of seven icons.
class DashBox : public LibraryView
{
public:
    explicit DashBox(Stage& stage) : LibraryView(stage, "dashbox"), l(view()["l"])
    {
        view().stopsOn({1, 2, 3, 4, 5, 6, 7});
    }

    void CloseAllLight() const { l.setAlpha(0); }

private:
    Clip l;
};

} // namespace tirvo
