#pragma once

#include <QtGlobal>

namespace tirvo {

/// From now on, a warning of Qt or QML fails the test that caused it.
void failTestsOnWarnings();

/// Lets warnings pass while it lives, for a test that feeds Qt something broken on purpose.
class ToleratedWarnings
{
public:
    ToleratedWarnings();
    ~ToleratedWarnings();
    Q_DISABLE_COPY_MOVE(ToleratedWarnings)

private:
    QtMessageHandler m_strict;
};

} // namespace tirvo
