#pragma once

#include "device/Capture.h"
#include "display/Picture.h"

namespace tirvo {

class Server;
class Worker;

/// Brings a new picture into the app, from the camera or the camera roll.
class Camera
{
public:
    /// Gets the picture upright, or nothing when the file holds none. It doesn't run when the user
    /// cancels, nor after a log-out.
    using Captured = std::function<void(const std::optional<Picture>&)>;

    Camera(Photos& photos, Worker& worker, const Server& server)
        : m_photos(photos), m_worker(worker), m_server(server)
    {}

    void CALLCAM(Captured captured);
    void CAMROLLCALL(Captured captured);

    /// The file of the last picture, for the upload; "" when there is none.
    QString CAMFILE;

private:
    Photos::Delivered reader(Captured captured);

    Photos& m_photos;
    Worker& m_worker;
    const Server& m_server;
};

} // namespace tirvo
