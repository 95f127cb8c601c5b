#pragma once

#include "device/Capture.h"
#include "device/NativeViews.h"
#include "device/System.h"
#include "device/desktop/VideoSource.h"
#include "display/Lifetime.h"

#include <QDir>

namespace tirvo {

class Stage;

/// Takes photos with the camera, and picks them from the user's folders.
class DesktopPhotos : public Photos
{
public:
    /// `roll` is the folder where photos are saved and where the search for one begins.
    DesktopPhotos(Stage& stage, VideoSource& camera, DialogService& dialogs, const System& system,
                  const QDir& roll)
        : m_stage(stage), m_camera(camera), m_dialogs(dialogs), m_system(system), m_roll(roll)
    {}

    void take(Delivered delivered) override;
    void pick(Delivered delivered) override;

private:
    struct Words
    {
        const char* english;
        const char* thai;
    };

    void save(const QImage& photo, const Delivered& delivered);
    void tell(Words title, Words message);

    Stage& m_stage;
    VideoSource& m_camera;
    DialogService& m_dialogs;
    const System& m_system;
    QDir m_roll;
    std::unique_ptr<NativeView> m_sheet;
    Lifetime m_lifetime;
};

} // namespace tirvo
