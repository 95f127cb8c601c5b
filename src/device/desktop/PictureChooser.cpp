/*
 * Lists the folders and pictures of one folder at a time and reports the file that is tapped.
 * Opening a folder replaces the entries and scrolls to the top; rows are then made through the
 * scroller's callback, as far as the view reaches. Thumbnails are read and shrunk by the stage's
 * worker and put into their rows when ready.
 */
#include "device/desktop/PictureChooser.h"

#include "device/desktop/PictureFile.h"
#include "display/Picture.h"
#include "display/Text.h"

#include <QVariant>

namespace tirvo {

PictureChooser::PictureChooser(Stage& stage, const QDir& folder,
                               std::function<void(std::optional<QString>)> closed)
    : ModalSheet(stage, "FileSheet"), m_closed(std::move(closed)), m_rows(m_view["rows"]),
      m_scroller(stage, m_view["scroll"], [this] { addRowsInView(); })
{
    for (const char* name : {"cancel", "scrim"})
        m_taps.bind(m_view[name], [this] { close(m_closed, std::nullopt); });
    m_taps.bind(m_view["up"], [this] { browse(QFileInfo(m_folder.absolutePath()).dir()); });
    browse(folder);
}

void PictureChooser::browse(const QDir& folder)
{
    // Makes no rows itself. The new entries must be in place and the old rows gone before the
    // scroll at the end, because addRowsInView takes the number of rows as its place in the
    // entries.
    m_folder = folder;
    m_entries = folder.entryInfoList({"*.png", "*.jpg", "*.jpeg", "*.gif"},
                                     QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                     QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    // Replacing the token drops its only lasting owner, so the weak pointers held by the former
    // folder's thumbnail jobs expire. What it points to is never read.
    m_visit = std::make_shared<char>();
    m_view.text("folder").setText(folder.absolutePath());
    m_view["up"].setProperty("usable", !folder.isRoot());
    m_view.setProperty("count", int(m_entries.size()));
    m_rows.clear();
    m_scroller.scrollTo(0);
}

void PictureChooser::addRowsInView()
{
    // A folder may hold thousands of files, so each gets its row only as it comes near.
    const double end = m_scroller.offset() + m_view["scroll"].height();
    // Looks at the last row made and stops once that lies below the view, so one row beyond the
    // edge is ready. With rows 300 apart and the edge at 1000, the row at 1200 is the last.
    for (int index = m_rows.childCount(); index < m_entries.size(); ++index) {
        if (m_rows.find(QString::number(index - 1)).y() > end)
            return;
        addRow(m_entries[index]);
    }
}

void PictureChooser::addRow(const QFileInfo& entry)
{
    const Clip row = m_stage.make("FileRow");
    const QString path = entry.absoluteFilePath();
    // Read before the row is added, so the first row gets 0.
    row.setProperty("index", m_rows.childCount());
    row.setProperty("folder", entry.isDir());
    row.text("label").setText(entry.fileName());
    m_rows.add(row);
    if (entry.isDir()) {
        m_taps.bind(row, [this, path] { browse(path); });
    } else {
        m_taps.bind(row, [this, path] { close(m_closed, path); });
        showThumbnail(row["thumbnail"], path);
    }
}

void PictureChooser::showThumbnail(const Clip& holder, const QString& path)
{
    const QRectF box = holder.bounds();
    // The job takes copies of the path and size and no clip, so the worker never touches the
    // stage. The token is checked when the job starts, not when it is queued.
    const auto shrink = [path, size = box.size().toSize(), visit = std::weak_ptr(m_visit)] {
        const QImage image = visit.expired() ? QImage() : readPictureFile(path);
        return image.isNull() ? image
                              : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    m_stage.worker().run(shrink, [holder, box](const QImage& image) {
        QRectF place = image.rect();
        // The picture keeps its proportions and is centred: 400 by 100 in a box of 200 by 200
        // becomes 200 by 50, 75 from the top.
        place.moveCenter(box.center());
        if (!image.isNull())
            holder.addPicture(Picture(image), place);
    });
}

} // namespace tirvo
