#include "device/desktop/Webcam.h"

#include "display/Lifetime.h"

#include <QCamera>
#include <QDir>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace tirvo {
namespace {

/// A camera that another program holds may stay silent instead of failing.
constexpr int LongestSilence = 5000;

/// Asked first, because loading the multimedia back end takes a noticeable time.
bool hasVideoDevice()
{
    return !QDir("/dev").entryList({"video*"}, QDir::System | QDir::Files).isEmpty();
}

QCameraDevice bestCamera()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    const auto rear = std::ranges::find(cameras, QCameraDevice::BackFace, &QCameraDevice::position);
    return rear == cameras.end() ? QMediaDevices::defaultVideoInput() : *rear;
}

class WebcamFeed : public VideoSource::Feed
{
public:
    WebcamFeed(const QCameraDevice& device, std::function<void(const QImage&)> framed,
               Action failed)
        : m_framed(std::move(framed)), m_failed(std::move(failed)), m_camera(device)
    {
        // Both go through timers: frames that come faster than they are shown are dropped, and the
        // owner may end the feed from a callback without pulling the camera from under its signal.
        m_delivery.setSingleShot(true);
        m_delivery.callOnTimeout([this] { deliver(); });
        m_failure.setSingleShot(true);
        m_failure.callOnTimeout([this] { fire(m_failed); });
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_delivery,
                         [this](const QVideoFrame& frame) {
                             m_latest = frame;
                             if (!m_delivery.isActive())
                                 m_delivery.start(0);
                         });
        QObject::connect(&m_camera, &QCamera::errorOccurred, &m_failure,
                         [this] { m_failure.start(0); });

        m_failure.start(LongestSilence);
        m_capture.setCamera(&m_camera);
        m_capture.setVideoSink(&m_sink);
        m_camera.start();
    }

    ~WebcamFeed() override { m_camera.stop(); }

private:
    void deliver()
    {
        const QImage image = std::exchange(m_latest, {}).toImage();
        if (image.isNull())
            return;
        m_failure.start(LongestSilence);
        fire(m_framed, image);
    }

    std::function<void(const QImage&)> m_framed;
    Action m_failed;
    QVideoFrame m_latest;
    QTimer m_delivery;
    QTimer m_failure;
    QCamera m_camera;
    QVideoSink m_sink;
    QMediaCaptureSession m_capture;
};

} // namespace

std::unique_ptr<VideoSource::Feed> Webcam::start(std::function<void(const QImage&)> framed,
                                                 std::function<void()> failed)
{
    if (!hasVideoDevice())
        return nullptr;
    const QCameraDevice device = bestCamera();
    if (device.isNull())
        return nullptr;
    return std::make_unique<WebcamFeed>(device, std::move(framed), std::move(failed));
}

} // namespace tirvo
