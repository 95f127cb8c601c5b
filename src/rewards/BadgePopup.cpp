/*
 * Fills the pop-up for the badge last tapped on the grid screen and drifts its layers with the
 * phone's tilt. ini looks the badge up by the number that BadgeScreen keeps and sets its texts and
 * pictures. Tilt changes reach GyloPF only while this pop-up is the current one, and forget
 * empties the view when a visit begins or the badge is not found.
 */
#include "rewards/BadgePopup.h"

#include "core/Member.h"
#include "core/Tilt.h"
#include "rewards/BadgeScreen.h"

namespace tirvo {
namespace {

constexpr QRectF LayerPlace(-500, -500, 1000, 1000);
constexpr double LayerY = -270;
constexpr Motion Trailing = strongOut(30);

/// How far a layer turns and shifts with the tilt.
struct Depth
{
    double turnX, turnY, shiftX, shiftY;
    double restingPitch;
};

constexpr std::array<Depth, 4> Depths{{
    {-20, -20, -25, -40, 25},
    {20, 20, 30, 80, 15},
    {40, 30, 60, 150, 25},
    {40, 30, 60, 150, 25},
}};

} // namespace

BadgePopup::BadgePopup(const PopupKit& kit, const BadgeScreen& screen, Server& server,
                       Pictures& pictures, Tilt& tilt)
    : Popup(kit, PopupId::Badge, "BadgePopup"), m_screen(screen), m_server(server),
      m_pictures(pictures), maintxt(m_view.text("maintxt.t.t")), destxt(m_view.text("destxt.t.t")),
      times(m_view.text("times.t.t")), m_layers{m_view["l1"], m_view["l2"], m_view["l3"],
                                                m_view["l4"]},
      light(m_view["light"])
{
    server.visitBegun.add([this] { forget(); });
    tilt.changed.add([this, &tilt] {
        const PopupHost& host = m_kit.host;
        if (host.popon && host.popready && host.current() == PopupId::Badge)
            GyloPF(tilt);
    });
}

void BadgePopup::ini()
{
    // The number starts at 0, which no badge has, and the map is emptied when a visit begins, so
    // the search can miss.
    const auto found = m_screen.badgevarP.find(m_screen.badgese);
    if (found == m_screen.badgevarP.end())
        return forget();

    const auto& [number, entry] = *found;
    maintxt.setText(m_kit.language.langshow(entry.name));
    destxt.setText(m_kit.language.langshow(entry.des));
    times.setText(entry.earnedText(m_kit.language));
    for (size_t i = 0; i < m_layers.size(); ++i) {
        // Badge 7 puts "Badges/F/7F_1.png" in the layer at the back and "Badges/F/7F_4.png" in the
        // front one.
        const QString path = QString("Badges/F/%1F_%2.png").arg(number).arg(i + 1);
        m_pictures.LoadIMG(m_layers[i], "Badges/Full", m_server.url(path), LayerPlace);
    }
}

void BadgePopup::GyloPF(const Tilt& tilt) const
{
    for (size_t i = 0; i < m_layers.size(); ++i) {
        // Layers and depths are paired by index, so both arrays must keep the same order. A roll
        // of 10 shifts the back layer by 10 * -25 / 50 = -5 and the front one by 12; the opposite
        // directions give the depth.
        const Depth& depth = Depths[i];
        m_layers[i].animate({.x = tilt.roll() * depth.shiftX / 50,
                             .y = LayerY + tilt.pitch(depth.restingPitch) * depth.shiftY / 180,
                             .rotationX = tilt.pitch() * depth.turnX / 540,
                             .rotationY = tilt.counterRoll() * depth.turnY / 50},
                            Trailing);
    }
    // The light runs against the front layers: the same roll of 10 takes it from -50 to -130.
    light.animate({.x = -50 - tilt.roll() * 400 / 50, .y = -tilt.pitch(25) * 500 / 180}, Trailing);
}

void BadgePopup::forget()
{
    for (const Text& text : {maintxt, destxt, times})
        text.setText({});
    for (const Clip& layer : m_layers)
        m_pictures.empty(layer);
}

} // namespace tirvo
