#include "app/CoreRoom.h"

namespace tirvo {

CoreRoom::CoreRoom(const Settings& settings, const Phone& phone, Stage& stage)
    : settings(settings), phone(phone), stage(stage)
{
    layout.finished.add([this] {
        popups.POPresize();
        if (navigation.INI)
            events.DEEPLINKACTION();
        theming.DarkmodeCheck();
    });
}

Clip CoreRoom::makeRoot() const
{
    Clip view = stage.make("Root");
    view["language"].gotoAndStop(language.frame());
    stage.content().add(view);
    return view;
}

} // namespace tirvo
