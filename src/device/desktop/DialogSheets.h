#pragma once

#include "device/NativeViews.h"
#include "device/System.h"

namespace tirvo {

class Stage;

/// Dialogs as modal sheets above the stage, in the app's look.
class DialogSheets : public DialogService
{
public:
    /// The date picker takes its language and calendar from `system`, and today from `clock`.
    DialogSheets(Stage& stage, const System& system, const Clock& clock)
        : m_stage(stage), m_system(system), m_clock(clock)
    {}

    std::unique_ptr<NativeView> open(const DialogRequest& request,
                                     std::function<void(const DialogAnswer&)> answered) override;

private:
    Stage& m_stage;
    const System& m_system;
    const Clock& m_clock;
};

} // namespace tirvo
