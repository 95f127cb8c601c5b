/*
 * Maps each Ease to a Qt easing curve and evaluates it at a given time: QuadOut at 0.5, for one,
 * gives 0.75.
 */
#include "display/Motion.h"

#include <QEasingCurve>

namespace tirvo {
namespace {

QEasingCurve::Type curveOf(Ease ease)
{
    switch (ease) {
    // clang-format off
    case Ease::Linear: return QEasingCurve::Linear;
    case Ease::QuadIn: return QEasingCurve::InQuad;
    case Ease::QuadOut: return QEasingCurve::OutQuad;
    case Ease::QuadInOut: return QEasingCurve::InOutQuad;
    case Ease::StrongIn: return QEasingCurve::InQuint;
    case Ease::StrongOut: return QEasingCurve::OutQuint;
    case Ease::StrongInOut: return QEasingCurve::InOutQuint;
    // The Back curves overshoot, so eased() can leave the range from 0 to 1.
    case Ease::BackIn: return QEasingCurve::InBack;
    case Ease::BackOut: return QEasingCurve::OutBack;
    case Ease::BackInOut: return QEasingCurve::InOutBack;
    case Ease::CircularIn: return QEasingCurve::InCirc;
    case Ease::CircularOut: return QEasingCurve::OutCirc;
    case Ease::CircularInOut: return QEasingCurve::InOutCirc;
        // clang-format on
    }
    // A new Ease needs a case above, since getting here is undefined behaviour in a release build.
    Q_UNREACHABLE();
}

} // namespace

double eased(Ease ease, double t)
{
    return QEasingCurve(curveOf(ease)).valueForProgress(t);
}

} // namespace tirvo
