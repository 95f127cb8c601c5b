#pragma once

#include "shop/Chooser.h"
#include "shop/ProductRecords.h"

namespace tirvo {

struct Member;
class Pictures;

/// Lists a product's pack sizes with their prices, and returns to the product pop-up with one.
class PackSizePopup : public Chooser
{
public:
    PackSizePopup(const PopupKit& kit, Touch& touch, const Metrics& metrics, Pictures& pictures,
                  const Member& member, const ChosenBranch& branch);

    void ini() override;

private:
    void cdo() override;
    void addPack(const PackRecord& pack, bool current);

    Pictures& m_pictures;
    const Member& m_member;
    const ChosenBranch& m_branch;
};

} // namespace tirvo
