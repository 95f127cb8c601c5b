#pragma once

#include "leftover/LibraryView.h"
#include "leftover/RowTray.h"
#include "leftover/SchoolPictures.h"

namespace tirvo {

/// A row of a school list. The host fills in its texts; the row loads its own pictures.
class SchoolItem : public LibraryView
{
public:
    /// A library view, and the icons that it shows, if any.
    struct Kind
    {
        const char* view;
        std::optional<IconKind> icon;
    };

    static const Kind cardboxin, crlistbox, habitbox, habitselectbox, pophabitbox, pophabitboxsum,
        popuserbox, userselectbox;

    SchoolItem(Stage& stage, SchoolPictures& pictures, const Kind& kind);

    // Each does nothing on a kind that has no place for its picture.
    void ShowIcon(const QString& id) const;
    /// Reads the file that `ShowIcon` keeps, but never writes it.
    void ShowIcon2(const QString& id) const;
    void PFLoad(const QString& user) const;

    std::optional<RowTray> addon;

private:
    SchoolPictures& m_pictures;
    std::optional<IconKind> m_icon;
};

} // namespace tirvo
