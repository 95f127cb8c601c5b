#pragma once

#include "core/Popup.h"
#include "shop/TapList.h"

namespace tirvo {

class Metrics;

/// A pop-up that is a list to choose one row from.
class Chooser : public Popup
{
public:
    void ClearBtn() override;
    void dismissed() override { m_list.letGo(); }

protected:
    struct Rows
    {
        QString view;
        double pitch;
        double shortList; ///< a list lower than this always springs back to its top
    };

    Chooser(const PopupKit& kit, PopupId id, Touch& touch, const Metrics& metrics, Rows rows);

    void clearRows();
    /// `current` marks the row as the choice so far.
    Clip addRow(bool current);
    /// Lets a tap on that part of a row act.
    void bind(const Clip& part, const QList<Clip>& highlights, Action action);
    /// The layers of that name in the row's three background pieces.
    static QList<Clip> layers(const Clip& row, const QString& name);

    /// Switches back to the pop-up that the chooser came from, with this record for it.
    void goBack(const QString& record);

private:
    void ddo(const ListTap& tap);
    void resize();

    Rows m_rows;
    Clip boxplace;
    TapList m_list;
};

} // namespace tirvo
