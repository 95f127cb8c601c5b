#pragma once

#include "app/AppRoot.h"
#include "display/Clip.h"

namespace tirvo {

/// Starts the app without a wait: the logo intro begins at once, the app's views are made under it,
/// and the app then takes the intro over.
class Launch
{
public:
    /// All three must outlive it.
    Launch(const Settings& settings, const Phone& phone, Stage& stage);

    /// Null for the first few frames.
    AppRoot* app() const { return m_app.get(); }

private:
    Clip m_view;
    std::unique_ptr<AppRoot> m_app;
    Lifetime m_lifetime;
};

} // namespace tirvo
