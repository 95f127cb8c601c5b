#pragma once

#include "device/Capture.h"
#include "device/NativeViews.h"
#include "device/desktop/VideoSource.h"

#include <QDir>

namespace tirvo {

class Stage;

/// Reads codes from the camera or, where there is none, from a picture file or the keyboard.
class DesktopScanner : public CodeScanner
{
public:
    /// The search for a picture file begins in `folder`.
    DesktopScanner(Stage& stage, VideoSource& camera, const QDir& folder)
        : m_stage(stage), m_camera(camera), m_folder(folder)
    {}

    void scan(const Look& look, std::function<void(std::optional<QString>)> stopped) override;

private:
    Stage& m_stage;
    VideoSource& m_camera;
    QDir m_folder;
    std::unique_ptr<NativeView> m_scan;
};

} // namespace tirvo
