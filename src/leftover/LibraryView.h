#pragma once

#include "display/Stage.h"

namespace tirvo {

/// A library view that lasts as long as the object that drives it. The host puts it on the stage.
class LibraryView
{
public:
    LibraryView(Stage& stage, const QString& name) : m_view(stage.make(name)) {}
    ~LibraryView() { m_view.remove(); }
    Q_DISABLE_COPY_MOVE(LibraryView)

    const Clip& view() const { return m_view; }

private:
    Clip m_view;
};

} // namespace tirvo
