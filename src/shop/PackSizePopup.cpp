/*
 * Fills the pop-up with a row for each pack size in the host's PopVar and marks the one that
 * PopVarTmp holds. Both strings are set by ProductPopup::switchTo() before this pop-up comes up.
 * Either way out hands a product record to goBack().
 */
#include "shop/PackSizePopup.h"

#include "core/Member.h"
#include "core/Pictures.h"
#include "shop/PriceTag.h"
#include "shop/ProductPicture.h"

namespace tirvo {

PackSizePopup::PackSizePopup(const PopupKit& kit, Touch& touch, const Metrics& metrics,
                             Pictures& pictures, const Member& member, const ChosenBranch& branch)
    : Chooser(kit, PopupId::PackSize, touch, metrics,
              {.view = "barbox", .pitch = 225, .shortList = 675}),
      m_pictures(pictures), m_member(member), m_branch(branch)
{}

void PackSizePopup::ini()
{
    const QString BARSE = PackRecord::parse(m_kit.host.PopVarTmp).bar;
    const QList<PackRecord> BARLIST = PackRecord::parseList(m_kit.host.PopVar);
    clearRows();
    for (const PackRecord& pack : BARLIST)
        addPack(pack, pack.bar == BARSE);
}

void PackSizePopup::cdo()
{
    // Going back without a choice returns the record just as it came, so pack and amount are kept.
    if (m_kit.host.popon)
        goBack(m_kit.host.PopVarTmp);
}

void PackSizePopup::addPack(const PackRecord& pack, bool current)
{
    const Clip row = addRow(current);
    row.text("t.t1").setText(packText(pack.pack, pack.unit));
    row.text("t.t2").setText(pack.bar);
    showPrice(row, Price::of(pack, m_branch.BIDSE, m_member.MEMBERLEVEL), m_kit.language);
    m_pictures.LoadIMG(row["imgplace"], ProductFolder, pack.img, ThumbnailPlace);

    bind(row["darea"], layers(row, "dark"), [this, pack] {
        // Another pack size starts again at an amount of 1, since the old amount counted packs of
        // another size.
        goBack(ProductRecord{pack, 1, m_branch.BNAMESE, m_branch.BIDSE}.text());
    });
}

} // namespace tirvo
