#pragma once

#include "core/LoadCycle.h"

namespace tirvo {

class StoreMap;

/// A frame around the map of the stores. The map lies above all that the app draws, so the screen
/// grows and shrinks it in steps of its own, and takes it away from what is meant to cover it.
class StoreLocationsScreen : public Screen
{
public:
    /// The views that the map must not hide while they are visible.
    struct Above
    {
        QList<Clip> covers; ///< each lies over the whole screen
        Clip basket;
    };

    StoreLocationsScreen(const ScreenKit& kit, const Clip& view, StoreMap& map, Above above);

    void enter() override { MAPLOCINI(); }
    void leave() override { MAPLOCout(); }
    void layOut() override { MAPLOCresize(); }

private:
    void MAPLOCINI();
    void MAPLOCFILE();
    void MAPLOConline();
    void MAPLOCRUN(const QString& maploclist);
    void MAPLOCcreate(const QString& maploclist);
    void MAPLOCresize();
    void MAPNowMChk();
    void MAPLOCout();
    void MAPLOCdown();
    void MAPLOCup();

    void MAPLOCMOVEIN();
    void MAPLOCMOVEOUT();
    void placeMap() const;
    QRectF openPlace() const;
    bool headingBeside() const;
    /// In stage pixels.
    double panelBottom() const;
    bool current() const;

    ScreenKit m_kit;
    Clip maploc;
    StoreMap& m_map;
    Above m_above;
    LoadCycle m_load;
    PointerWatch m_press;
    Timer MAPLOCMoveITV;
    int MAPLOCMoveITVC = 0; ///< the map's height in fifteenths; a full growth counts two more
    Lifetime m_lifetime;
};

} // namespace tirvo
