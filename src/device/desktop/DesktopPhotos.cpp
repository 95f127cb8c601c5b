/*
 * Takes a photo through a camera sheet or lets the user pick a picture, and hands the file's path
 * to the caller. The viewfinder, the chooser and the messages share one slot, m_sheet, so a new
 * one replaces the one before. The caller is told only of a path: after a cancel, a missing camera
 * or a failed save it hears nothing.
 */
#include "device/desktop/DesktopPhotos.h"

#include "device/desktop/Fitting.h"
#include "device/desktop/PictureChooser.h"

#include <QSaveFile>

namespace tirvo {
namespace {

constexpr int JpegQuality = 90;

class Viewfinder : public ModalSheet
{
public:
    /// `closed` gets the photo, or a null one when the user cancelled.
    Viewfinder(Stage& stage, std::function<void(QImage)> closed)
        : ModalSheet(stage, "CameraSheet"), m_closed(std::move(closed))
    {
        m_taps.bind(m_view["cancel"], [this] { close(m_closed, QImage()); });
        // Hands over the latest frame. Before the first has come that is a null image, which
        // take() treats as a cancel.
        m_taps.bind(m_view["shutter"], [this] { close(m_closed, m_frame); });
    }

    // False when the camera gives no feed at all; `failed` is passed on to the camera for trouble
    // that it reports itself.
    bool start(VideoSource& camera, Action failed)
    {
        m_feed = camera.start([this](const QImage& frame) { show(frame); }, std::move(failed));
        return m_feed != nullptr;
    }

private:
    void show(const QImage& frame)
    {
        m_frame = frame;
        showFitted(m_view["preview"], frame);
        m_view.setProperty("live", true);
    }

    std::function<void(QImage)> m_closed;
    QImage m_frame;
    std::unique_ptr<VideoSource::Feed> m_feed;
};

bool writeJpeg(const QImage& photo, const QString& path)
{
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure on the
    // way leaves no half-written photo under the final name.
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           photo.save(&file, "jpeg", JpegQuality) && file.commit();
}

} // namespace

void DesktopPhotos::take(Delivered delivered)
{
    const auto sayNoCamera = [this] {
        tell({"No camera", "ไม่พบกล้อง"},
             {"This device has no camera that can be used. Choose a picture from the gallery "
              "instead.",
              "อุปกรณ์นี้ไม่มีกล้องที่ใช้งานได้ กรุณาเลือกรูปภาพจากคลังภาพแทน"});
    };

    // Drops an earlier viewfinder, and its feed with it, before the camera is started again.
    m_sheet.reset();
    auto viewfinder = std::make_unique<Viewfinder>(
        m_stage, [this, delivered = std::move(delivered)](const QImage& photo) {
            m_sheet.reset();
            if (!photo.isNull())
                save(photo, delivered);
        });
    // The sheet is kept only once its feed runs; otherwise it goes at the end of this method and
    // the message takes the slot.
    if (viewfinder->start(m_camera, sayNoCamera))
        m_sheet = std::move(viewfinder);
    else
        sayNoCamera();
}

void DesktopPhotos::pick(Delivered delivered)
{
    m_sheet = std::make_unique<PictureChooser>(
        m_stage, m_roll.exists() ? m_roll : QDir::home(),
        [this, delivered = std::move(delivered)](const std::optional<QString>& path) {
            m_sheet.reset();
            if (path)
                delivered(*path);
        });
}

void DesktopPhotos::save(const QImage& photo, const Delivered& delivered)
{
    // The milliseconds keep photos taken within the same second from sharing a name.
    const QString moment = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    const QString path = m_roll.absoluteFilePath("Tirvo-" + moment + ".jpg");
    const auto report = [this, path, delivered](bool saved) {
        if (saved)
            return delivered(path);
        tell({"Photo not saved", "บันทึกรูปภาพไม่สำเร็จ"},
             {"The pictures folder cannot be written to.", "ไม่สามารถเขียนไฟล์ลงในโฟลเดอร์รูปภาพได้"});
    };
    // Encoding and writing go to the worker, which works on its own copies of the image and the
    // path.
    m_stage.worker().run([photo, path] { return writeJpeg(photo, path); },
                         m_lifetime.guard(report));
}

void DesktopPhotos::tell(Words title, Words message)
{
    const auto say = [thai = m_system.facts().thai()](Words words) {
        return QString(thai ? words.thai : words.english);
    };
    m_sheet = m_dialogs.open(
        {.title = say(title), .message = say(message), .buttons = {{say({"OK", "ตกลง"})}}},
        [this](const DialogAnswer&) { m_sheet.reset(); });
}

} // namespace tirvo
