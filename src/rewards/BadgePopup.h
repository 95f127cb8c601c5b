#pragma once

#include "core/Popup.h"
#include "display/Text.h"

#include <array>

namespace tirvo {

class BadgeScreen;
struct Member;
class Pictures;
class Server;
class Tilt;

/// Shows the badge that was tapped, as four layers that float with the phone's tilt.
class BadgePopup : public Popup
{
public:
    BadgePopup(const PopupKit& kit, const BadgeScreen& screen, Server& server, Pictures& pictures,
               Tilt& tilt);

    void ini() override;

private:
    void GyloPF(const Tilt& tilt) const;
    void forget();

    const BadgeScreen& m_screen;
    const Server& m_server;
    Pictures& m_pictures;
    Text maintxt, destxt, times;
    std::array<Clip, 4> m_layers; ///< from the back
    Clip light;
};

} // namespace tirvo
