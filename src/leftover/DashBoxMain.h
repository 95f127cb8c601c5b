#pragma once

#include "core/Buttons.h"
#include "core/FaceId.h"
#include "display/Text.h"
#include "leftover/LibraryView.h"

namespace tirvo {

struct ScreenKit;

/// A card that a member has linked to their account.
struct LinkedCard
{
    /// Fields left over after the last whole card are ignored.
    static QList<LinkedCard> listIn(const QString& list);

    QString caption;
    QString user;
    int kind = 0;
    QString cardVAL1, cardVAL2, cardVAL3;
};

/// A carousel of linked cards with page dots. After the cards comes a slot for adding one.
class DashBoxMain : public LibraryView
{
public:
    /// The host keeps `dashsecard`, the page shown last.
    DashBoxMain(const ScreenKit& kit, FaceId& faceId, int& dashsecard);

    /// Only `type` 1 builds the cards.
    void INI(int type, const QString& list);
    void CloseAllLight() const { l.setAlpha(0); }

private:
    Clip addPage();
    void addCard(const LinkedCard& card);
    void addButton(const Clip& button, FaceId::FollowUp funcdo, const QString& user);

    void CARDdown(int page);
    void CARDup(int itemse);
    void CARDresize();
    void tap(int page) const;
    void showPage() const;
    Clip cardAt(int page) const;
    int lastPage() const;

    const ScreenKit& m_kit;
    FaceId& m_faceId;
    int& dashsecard;
    Clip cardplace, dotplace, addinfo, l;
    Text txt2;
    Buttons m_buttons;
    PointerWatch m_swipe;
    QList<LinkedCard> VAL;
    int nowon = 0;
};

} // namespace tirvo
