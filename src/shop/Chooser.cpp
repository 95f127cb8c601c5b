#include "shop/Chooser.h"

#include "core/Metrics.h"
#include "display/Stage.h"

namespace tirvo {
namespace {

constexpr double ListTop = -470;
constexpr double LowestDrag = -370;
/// How much of the list a drag upwards leaves below `LowestDrag`.
constexpr double DragRemainder = 30;
/// How much of a long list shows once it is scrolled to its end.
constexpr double ListRoom = 650;

} // namespace

Chooser::Chooser(const PopupKit& kit, PopupId id, Touch& touch, const Metrics& metrics, Rows rows)
    : Popup(kit, id, "ChooserPopup"), m_rows(std::move(rows)), boxplace(m_view["boxplace"]),
      m_list(touch, kit.haptics, boxplace, metrics.CLICKLIMIT, TapList::Tolerance::Below)
{}

void Chooser::ClearBtn()
{
    Popup::ClearBtn();
    m_list.lightOff();
}

void Chooser::clearRows()
{
    boxplace.clear();
    boxplace.stopAnimation();
    boxplace.setY(ListTop);
}

Clip Chooser::addRow(bool current)
{
    Clip row = m_kit.stage.make(m_rows.view);
    row.setY(m_rows.pitch * boxplace.childCount());
    for (const Clip& mark : layers(row, "l"))
        mark.setVisible(current);
    boxplace.add(row);
    return row;
}

void Chooser::bind(const Clip& part, const QList<Clip>& highlights, Action action)
{
    const ListTap tap{part, showing(highlights), std::move(action)};
    part.onPress([this, tap](auto&) { ddo(tap); });
}

QList<Clip> Chooser::layers(const Clip& row, const QString& name)
{
    return {row["bg1"][name], row["bg2"][name], row["bg3"][name]};
}

void Chooser::goBack(const QString& record)
{
    m_kit.host.PopVar = record;
    m_kit.host.PopSwitch(m_kit.host.PopSwitchCall, PopupId::None);
}

void Chooser::ddo(const ListTap& tap)
{
    // While the panel slides between two pop-ups, the host would forget the way back.
    if (!m_kit.host.popon)
        return;
    ClearBtn();
    m_list.press({LowestDrag - (boxplace.height() - DragRemainder), LowestDrag}, tap,
                 [this](bool) { resize(); });
}

void Chooser::resize()
{
    const double height = boxplace.height();
    m_list.settle({.top = ListTop,
                   .bottom = ListTop - height + ListRoom,
                   .fits = height < m_rows.shortList,
                   .whenPulled = Slide{ListTop, strongOut(60)}});
}

} // namespace tirvo
