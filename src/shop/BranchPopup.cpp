/*
 * Builds its rows from the branch list in PopVar, sorted by distance from the locator's position
 * at opening. A tap then takes one of two ways, told apart by forProduct: the product pop-up gets
 * its record back with the branch written in, while the checkout gets a closed pop-up and asks
 * chosen().
 */
#include "shop/BranchPopup.h"

#include "core/Language.h"
#include "core/Locator.h"
#include "display/Text.h"
#include "shop/Directions.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr double FarthestShown = 100;

QString distanceText(double km)
{
    // Exactly 100 still reads "100.00"; 100.004 already reads "100+".
    return km > FarthestShown ? "100+" : QString::number(km, 'f', 2);
}

} // namespace

BranchPopup::BranchPopup(const PopupKit& kit, Touch& touch, const Metrics& metrics,
                         const Locator& locator, const Directions& directions, ChosenBranch& branch)
    : Chooser(kit, PopupId::Branch, touch, metrics,
              {.view = "pop_kmbox", .pitch = 125, .shortList = 750}),
      m_locator(locator), m_directions(directions), m_branch(branch)
{}

void BranchPopup::ini()
{
    // Forgets the tap of the last opening, so chosen() answers nothing until a branch is tapped.
    POPSE = -1;
    MAPLIST.clear();
    for (const BranchRecord& branch : BranchRecord::parseList(m_kit.host.PopVar)) {
        MAPLIST += {branch, locmeasure(m_locator.LOCLAT, m_locator.LOCLONG, numberIn(branch.lat),
                                       numberIn(branch.lon))};
    }
    // Must come before the rows are made, since each row keeps its index into MAPLIST. Branches
    // equally far away stay in the order they came in.
    std::ranges::stable_sort(MAPLIST, {}, &Entry::km);

    clearRows();
    for (int boxid = 0; boxid < MAPLIST.size(); ++boxid)
        addBranch(boxid);
}

std::optional<BranchRecord> BranchPopup::chosen() const
{
    return POPSE < 0 ? std::nullopt : std::optional(MAPLIST[POPSE].branch);
}

void BranchPopup::cdo()
{
    if (!m_kit.host.popon)
        return;
    if (forProduct())
        goBack(m_kit.host.PopVarTmp);
    else
        closeForCheckout();
}

void BranchPopup::addBranch(int boxid)
{
    const BranchRecord branch = MAPLIST[boxid].branch;
    const Clip row = addRow(branch.is(m_branch.BIDSE));
    row.text("t.inside.tname").setText(m_kit.language.langshow(branch.n, separator::Name));
    row.text("t.inside.km").setText(distanceText(MAPLIST[boxid].km));
    row.text("st.t").setText(branch.stock);

    const QList<Clip> dark = layers(row, "dark");
    // The four parts act as one button: each darkens the same layers and chooses the same branch.
    for (const char* part : {"bg1", "bg2", "bg3", "st"})
        bind(row[part], dark, [this, boxid] { choose(boxid); });
    bind(row["btn"], {row["btn.l"]}, [this, branch] { m_directions.open(branch.lat, branch.lon); });
}

void BranchPopup::choose(int boxid)
{
    POPSE = boxid;
    if (!forProduct())
        return closeForCheckout();

    const BranchRecord& branch = MAPLIST[boxid].branch;
    m_branch = {.BIDSE = branch.bid, .BNAMESE = branch.n, .BCODESE = branch.bcode};
    auto product = ProductRecord::parse(m_kit.host.PopVarTmp);
    product.branchName = branch.n;
    product.branchId = branch.bid;
    // The record travels as text, so the changed product has to be written back before goBack
    // hands it on.
    m_kit.host.PopVarTmp = product.text();
    goBack(m_kit.host.PopVarTmp);
}

void BranchPopup::closeForCheckout()
{
    m_kit.host.PopOff();
    // POPSE outlives the closing, so chosen() can still be asked from here on.
    m_kit.host.PopAfterClose();
}

} // namespace tirvo
