#pragma once

#include "device/desktop/BoxScroller.h"
#include "device/desktop/Overlay.h"

#include <QDir>

namespace tirvo {

/// A sheet that browses folders for a picture file.
class PictureChooser : public ModalSheet
{
public:
    /// `closed` gets the file's path, or nothing when the user cancelled.
    PictureChooser(Stage& stage, const QDir& folder,
                   std::function<void(std::optional<QString>)> closed);

private:
    void browse(const QDir& folder);
    void addRowsInView();
    void addRow(const QFileInfo& entry);
    void showThumbnail(const Clip& holder, const QString& path);

    std::function<void(std::optional<QString>)> m_closed;
    Clip m_rows;
    BoxScroller m_scroller;
    QDir m_folder;
    QFileInfoList m_entries;
    /// Shared with the worker, which skips the thumbnails of a folder that has been left.
    std::shared_ptr<char> m_visit;
};

} // namespace tirvo
