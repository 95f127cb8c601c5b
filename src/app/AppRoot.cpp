/*
 * Builds the rooms over one shared core, and starts the app in a separate step, when the rooms'
 * constructors have already added their handlers to core's signals.
 */
#include "app/AppRoot.h"

#include "app/AccountRoom.h"
#include "app/CardRoom.h"
#include "app/CoreRoom.h"
#include "app/RewardsRoom.h"
#include "app/ShopRoom.h"

namespace tirvo {

// Core is declared first, so it is built before the rooms that take it and destroyed after them.
AppRoot::AppRoot(const Settings& settings, const Phone& phone, Stage& stage, const Clip& view)
    : m_core(std::make_unique<CoreRoom>(settings, phone, stage, view)),
      m_card(std::make_unique<CardRoom>(*m_core)),
      m_account(std::make_unique<AccountRoom>(*m_core)),
      m_shop(std::make_unique<ShopRoom>(*m_core)), m_rewards(std::make_unique<RewardsRoom>(*m_core))
{}

// Defaulted here, where the rooms are complete types: the header only declares them, and
// `unique_ptr` needs the full type to delete one.
AppRoot::~AppRoot() = default;

void AppRoot::AppStart()
{
    CoreRoom& core = *m_core;
    core.phone.system.setPower(System::Power::Awake);
    core.phone.system.showStatusBar();
    core.layout.resize();
    core.closeButton.park();
    core.events.listen();
    core.tilt.listen(core.phone.rotation);
    core.firstScreen.playIntro(core.settings.SANDBOX);

    if (core.phone.permissions.supported())
        core.events.CheckPermission();
    // Once on every phone: one without a permission service would otherwise stay on the logo.
    core.handshake.checkconfig();
}

} // namespace tirvo
