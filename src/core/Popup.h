#pragma once

#include "core/Buttons.h"
#include "core/Haptics.h"
#include "core/Language.h"
#include "core/PopupHost.h"
#include "display/Stage.h"

namespace tirvo {

/// What every pop-up needs.
struct PopupKit
{
    Stage& stage;
    PopupHost& host;
    const Language& language;
    const Haptics& haptics;
};

/// One frame of the pop-up host: a view, its buttons, and the close button where the view has one.
class Popup
{
public:
    /// Makes the library view of that name and enters it with the host.
    Popup(const PopupKit& kit, PopupId id, const QString& viewName,
          ButtonManner::Impact closeImpact = ButtonManner::Impact::OnAction);
    virtual ~Popup() = default;

    /// On every showing, after `ClearBtn`: reads `PopVar` and resets the controls.
    virtual void ini() = 0;
    /// Drops the press highlights, and the release that they wait for.
    virtual void ClearBtn() { m_buttons.clear(); }
    /// `PopVar` has changed while the pop-up is up.
    virtual void refresh() {}
    /// The pop-up is closing, or another takes its place. It may be told more than once.
    virtual void dismissed() {}

    const Clip& view() const { return m_view; }

protected:
    /// What the close button does.
    virtual void cdo() { m_kit.host.PopOff(); }

    PopupKit m_kit;
    Clip m_view;
    Buttons m_buttons;
};

} // namespace tirvo
