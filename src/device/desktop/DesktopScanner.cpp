/*
 * Runs a sheet that looks for a code in camera frames, in a picture file or in typed text, and
 * closes with the first one found. Frames and files are read on the stage's worker, and the
 * results come back to the sheet. When the camera cannot start or fails, the sheet turns to manual
 * entry and stays open.
 */
#include "device/desktop/DesktopScanner.h"

#include "device/desktop/CodeReader.h"
#include "device/desktop/Fitting.h"
#include "device/desktop/PictureChooser.h"
#include "device/desktop/PictureFile.h"
#include "display/Text.h"

#include <QColor>

namespace tirvo {
namespace {

using Stopped = std::function<void(std::optional<QString>)>;

// Holds the scanner's folder by reference, so a change made here outlasts the sheet.
class Scan : public ModalSheet
{
public:
    /// `folder` follows the user's choice, so that the next search begins there.
    Scan(Stage& stage, VideoSource& camera, QDir& folder, const CodeScanner::Look& look,
         Stopped stopped)
        : ModalSheet(stage, "ScannerSheet"), m_folder(folder), m_stopped(std::move(stopped)),
          m_entry(m_view.field("entry"))
    {
        dress(look);
        m_taps.bind(m_view["cancel"], [this] { close(m_stopped, std::nullopt); });
        m_taps.bind(m_view["choose"], [this] { choosePicture(); });
        m_taps.bind(m_view["submit"], [this] { takeTyped(); });
        m_entry.onEnter([this] { takeTyped(); });

        m_feed = camera.start([this](const QImage& frame) { takeFrame(frame); },
                              [this] { doWithoutCamera(); });
        if (!m_feed)
            doWithoutCamera();
    }

private:
    void dress(const CodeScanner::Look& look)
    {
        m_view.setProperty("barColor", QColor(look.barColour));
        m_view.setProperty("barTextColor", QColor(look.textColour));
        m_view.text("cancel.label").setText(look.cancelLabel);
        if (look.overlay.isEmpty())
            return;
        const Clip overlay = m_stage.make(look.overlay);
        m_view["guide.holder"].add(overlay);
        // The overlay's rectangle as its holder sees it: bounds of 200 by 100 at 0,0, with the
        // clip at 30,40, give 200 by 100 at 30,40.
        m_view["guide"].setProperty("art", overlay.bounds().translated(overlay.x(), overlay.y()));
    }

    void takeFrame(const QImage& frame)
    {
        showFitted(m_view["preview"], frame);
        // One frame is read at a time. Those that arrive meanwhile are shown but not read, so slow
        // reading cannot pile up work; the next frame after the result is taken again.
        if (std::exchange(m_reading, true))
            return;
        m_stage.worker().run([frame] { return readCode(frame); },
                             m_lifetime.guard([this](const std::optional<QString>& code) {
                                 m_reading = false;
                                 if (code)
                                     close(m_stopped, code);
                             }));
    }

    // Serves both a camera that never started and one that fails later. The feed goes first, so
    // that it does not fill the preview again.
    void doWithoutCamera()
    {
        m_feed.reset();
        m_view["preview.holder"].clear();
        m_view.setProperty("manual", true);
        m_entry.focus();
    }

    // Blank text is ignored and leaves the sheet open.
    void takeTyped()
    {
        if (const QString code = m_entry.text().trimmed(); !code.isEmpty())
            close(m_stopped, code);
    }

    void choosePicture()
    {
        // Clears the notice that the last picture held no code before another is chosen.
        m_view.setProperty("missed", false);
        m_chooser.emplace(m_stage, m_folder, [this](const std::optional<QString>& path) {
            m_chooser.reset();
            m_entry.focus();
            if (path)
                readFile(*path);
        });
    }

    void readFile(const QString& path)
    {
        // Set before the picture is read, so the next search starts here even if this one holds no
        // code.
        m_folder = QFileInfo(path).dir();
        m_stage.worker().run([path] { return readCode(readPictureFile(path)); },
                             m_lifetime.guard([this](const std::optional<QString>& code) {
                                 if (code)
                                     close(m_stopped, code);
                                 else
                                     m_view.setProperty("missed", true);
                             }));
    }

    QDir& m_folder;
    Stopped m_stopped;
    Field m_entry;
    std::optional<PictureChooser> m_chooser;
    std::unique_ptr<VideoSource::Feed> m_feed;
    // True while a camera frame is with the worker; picture files are read regardless of it.
    bool m_reading = false;
    Lifetime m_lifetime;
};

} // namespace

void DesktopScanner::scan(const Look& look, Stopped stopped)
{
    // make_unique builds the new sheet before the assignment drops the old one, so without this
    // the old feed would still be held when the new one is asked for.
    m_scan.reset();
    m_scan = std::make_unique<Scan>(m_stage, m_camera, m_folder, look,
                                    [this, stopped = std::move(stopped)](const auto& code) {
                                        m_scan.reset();
                                        fire(stopped, code);
                                    });
}

} // namespace tirvo
