/*
 * Puts a library view on the stage's overlay clip and, for a modal sheet, turns input over to it
 * and plays its entrance.
 */
#include "device/desktop/Overlay.h"

namespace tirvo {
namespace {

constexpr Motion Entrance = strongOut(16);

} // namespace

Overlay::Overlay(Stage& stage, const QString& view) : Clip(stage.make(view))
{
    stage.overlay().add(*this);
}

ModalSheet::ModalSheet(Stage& stage, const QString& view)
    : m_stage(stage), m_view(stage, view), m_taps(stage.input())
{
    stage.input().beginModal(m_view);
    m_view.animate({.phase = 1}, Entrance);
}

} // namespace tirvo
