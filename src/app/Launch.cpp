/*
 * Shows a small view of its own first, asks the stage for the app's view meanwhile, and builds
 * `AppRoot` only in the callback that receives that view.
 */
#include "app/Launch.h"

#include "app/CoreRoom.h"

namespace tirvo {
namespace {

constexpr int LastFrame = 34;

} // namespace

Launch::Launch(const Settings& settings, const Phone& phone, Stage& stage)
    : m_view(stage.make("LaunchView"))
{
    m_view.setBox(stage.size().width(), stage.size().height());
    m_view.set({.phase = phone.system.darkStyle() ? 1 : 0});
    // No `Metrics` object exists yet, so the scale comes from its static function.
    m_view["mark"].setScale(Metrics::scaleOn(phone.system.facts()));
    stage.content().add(m_view);
    m_view.stopsOn({LastFrame});
    m_view.play();

    // `AppStart` plays the intro, so the frame reached here, say 20, is handed on after it and
    // before this view is removed.
    const auto start = [this, &settings, &phone, &stage](const Clip& root) {
        m_app = std::make_unique<AppRoot>(settings, phone, stage, root);
        m_app->AppStart();
        m_app->core().firstScreen.resumeIntro(m_view.frame());
        m_view.remove();
    };
    stage.makeGradually(AppRoot::View, m_lifetime.guard(start));
}

} // namespace tirvo
