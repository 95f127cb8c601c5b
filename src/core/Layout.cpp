/*
 * Recomputes the shared units in Metrics from the stage's size, places the root's panels by them,
 * and then slides the bars in or parks them, as the navigation's INI flag says. The order matters,
 * because each step and the listeners notified after it read units that earlier steps have set.
 * BARY is settled last, by the step that moves the bars, just before barsPlaced. The pass runs
 * whenever the stage is resized, and also when other code calls resize() after changing INI.
 */
#include "core/Layout.h"

#include "core/MenuBar.h"
#include "core/Metrics.h"
#include "core/Navigation.h"
#include "display/Stage.h"

#include <QVariant>

namespace tirvo {
namespace {

constexpr double FieldOfView = 15;
constexpr QPointF ProjectionCentre(540, 960);
constexpr double BarGap = 30;
constexpr double ParkedBar = 500;
constexpr double ParkedButton = 100;
constexpr double BottomBarSink = 50;
constexpr double SpinnerDrop = 80;

/// How the top of the stage is laid out, in design pixels.
struct TopGeometry
{
    double lift;    ///< of the top bar, and so of the screens
    double buttonY; ///< of the profile and scan buttons
    double edge;    ///< of the content area
};

TopGeometry topGeometry(const Metrics& metrics)
{
    // The content's edge is TOPGAP - 30 where tallApple() holds and TOPGAP - 90 elsewhere, in both
    // orientations.
    const double edge = Metrics::TOPGAP - BarGap;
    if (metrics.tallApple())
        return {0, 125, edge};
    return metrics.landscape() ? TopGeometry{100, 25, edge - 60} : TopGeometry{60, 65, edge - 60};
}

QList<Clip> childrenOf(const Clip& root, const QString& names)
{
    QList<Clip> children;
    for (const QString& name : names.split(u' '))
        children += root[name];
    return children;
}

} // namespace

Layout::Layout(Stage& stage, const Clip& root, Metrics& metrics, MenuBar& menu,
               const Navigation& navigation)
    : m_stage(stage), m_metrics(metrics), m_menu(menu), m_navigation(navigation),
      mainmenu(root["mainmenu"]), pf(root["pf"]), qr(root["qr"]), nonet(root["nonet"]),
      reload(root["reload"]), bar(root["bar"]), m_viewport(root["viewport"]),
      m_scaled(childrenOf(root, "profile setting feed card staff receipt badge shelf coupon order "
                                "maploc cart ship account pop webload closebtn iconbasket "
                                "mainmenu pf qr nonet")),
      m_columns(childrenOf(root, "profile setting feed card staff receipt badge shelf coupon "
                                 "order mainmenu nonet reload")),
      m_centred(childrenOf(root, "account vi pop")),
      m_covers(childrenOf(root, "bg covermain coverall"))
{
    stage.setPerspective(FieldOfView, ProjectionCentre * metrics.MUL);
    stage.resized.add([this] { resize(); });
}

void Layout::resize()
{
    measure();
    placePanels();
    measured.notify();

    // The first screen sets INI before it calls for a pass: on for the hand-over, off for the
    // welcome buttons, which then have the stage without bars.
    if (m_navigation.INI)
        bringBarsIn();
    else
        parkBars();
    barsPlaced.notify();

    if (m_navigation.INI)
        m_navigation.layOutScreens();
    finished.notify();
}

void Layout::measure()
{
    Metrics& m = m_metrics;
    // Has to be compared before H is overwritten below. When the stage has grown in height, the
    // bar is parked anew and BARY read from it, so that listeners to measured already find the new
    // position.
    const bool taller = m.H < m_stage.size().height();
    m.W = m_stage.size().width();
    m.H = m_stage.size().height();
    // Holds while the bars are parked; bringBarsIn replaces it with the top bar's lift.
    m.GAPTOP = BarGap * m.MUL;
    m.TOPH = topGeometry(m).edge * m.MUL;
    if (taller) {
        m_menu.parkBar();
        m.BARY = bar.y();
    }
}

void Layout::placePanels() const
{
    const Metrics& m = m_metrics;
    // The box is in design pixels, as the zoom is handed over separately: W of 720 at a MUL of 0.5
    // makes it 1440 wide.
    m_viewport.setBox(m.W / m.MUL, m.H / m.MUL);
    m_viewport.setProperty("zoom", m.MUL);
    m_viewport.setProperty("windowZoom", m.MUL * m_stage.zoom());
    for (const Clip& clip : m_scaled)
        clip.setScale(m.MUL);
    for (const Clip& clip : m_columns)
        clip.setX(m.W / 2);
    for (const Clip& clip : m_centred)
        clip.moveTo(m.W / 2, m.H / 2);
    for (const Clip& clip : m_covers)
        clip.setBox(m.W, m.H);
    bar.setBox(m.W, 0);

    pf.setY(topGeometry(m).buttonY * m.MUL);
    qr.setY(pf.y());
    nonet.setY(m.TOPH * m.MUL);
    reload.setY(m.TOPH + SpinnerDrop * m.MUL);
}

void Layout::bringBarsIn()
{
    Metrics& m = m_metrics;
    // Both units are set before anything moves, so listeners to barsPlaced can rely on them while
    // the bars are still sliding.
    m.GAPTOP = topGeometry(m).lift;
    m.BARY = m.tallApple() ? m.H : m.H + BottomBarSink / m.MUL;
    mainmenu.animate({.y = m.menuRest()}, strongOut(60));
    m_menu.slideIn();
    // The two buttons rest equally far from their edges: with W at 1080 and buttons 120 wide, pf
    // goes to 120 and qr to 960.
    pf.animate({.x = pf.width()}, strongOut(60));
    qr.animate({.x = m.W - qr.width()}, strongOut(60));
}

void Layout::parkBars()
{
    // An entrance still running would carry these clips back onto the stage after they have been
    // put aside.
    for (const Clip& clip : {mainmenu, pf, qr})
        clip.stopAnimation();
    mainmenu.setY(-ParkedBar * m_metrics.MUL);
    m_menu.parkBar();
    m_menu.parkButtons();
    // Read only after parkBar() has moved the bar, so that the unit matches where it now is.
    m_metrics.BARY = bar.y();
    pf.setX(-ParkedButton);
    qr.setX(m_metrics.W + ParkedButton);
}

// Heads for the same places as parkBars, but animated. It leaves INI as it is, so a later resize()
// with INI on slides the bars in again.
void Layout::dismissBars() const
{
    m_menu.slideOut();
    mainmenu.animate({.y = -ParkedBar * m_metrics.MUL}, strongOut(60));
    qr.animate({.x = m_metrics.W + ParkedButton}, strongOut(60));
    pf.animate({.x = -ParkedButton}, strongOut(60));
}

} // namespace tirvo
