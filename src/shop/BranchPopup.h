#pragma once

#include "shop/Chooser.h"
#include "shop/ProductRecords.h"

namespace tirvo {

class Directions;
class Locator;

/// Lists branches, nearest first, for the product pop-up and for the checkout's pickup.
class BranchPopup : public Chooser
{
public:
    BranchPopup(const PopupKit& kit, Touch& touch, const Metrics& metrics, const Locator& locator,
                const Directions& directions, ChosenBranch& branch);

    void ini() override;

    /// The branch tapped since the chooser last opened.
    std::optional<BranchRecord> chosen() const;

private:
    struct Entry
    {
        BranchRecord branch;
        double km;
    };

    void cdo() override;
    void addBranch(int boxid);
    void choose(int boxid);
    bool forProduct() const { return m_kit.host.PopSwitchCall != PopupId::None; }
    void closeForCheckout();

    const Locator& m_locator;
    const Directions& m_directions;
    ChosenBranch& m_branch;
    QList<Entry> MAPLIST;
    int POPSE = -1;
};

} // namespace tirvo
