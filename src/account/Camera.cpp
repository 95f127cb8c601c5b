/*
 * Turns a file from the camera or the camera roll into a picture: the worker reads the path, then
 * CAMFILE and the caller get the result.
 */
#include "account/Camera.h"

#include "core/Server.h"
#include "display/Worker.h"

#include <QFile>
#include <QFileInfo>

namespace tirvo {
namespace {

constexpr qint64 MostBytes = 100'000'000;

std::optional<Picture> pictureIn(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > MostBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Picture::decode(file.readAll());
}

} // namespace

void Camera::CALLCAM(Captured captured)
{
    // Cleared only here: cancelling the camera leaves CAMFILE empty, while cancelling the roll
    // keeps the earlier path.
    CAMFILE.clear();
    m_photos.take(reader(std::move(captured)));
}

void Camera::CAMROLLCALL(Captured captured)
{
    m_photos.pick(reader(std::move(captured)));
}

Photos::Delivered Camera::reader(Captured captured)
{
    return m_server.guard([this, captured = std::move(captured)](const QString& path) {
        m_worker.run([path] { return pictureIn(path); },
                     m_server.guard([this, captured, path](const std::optional<Picture>& picture) {
                         // Set before the call, so that captured already finds the new path; a
                         // failed read empties it.
                         CAMFILE = picture ? path : QString();
                         captured(picture);
                     }));
    });
}

} // namespace tirvo
