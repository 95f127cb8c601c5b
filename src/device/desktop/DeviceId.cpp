#include "device/desktop/DeviceId.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace tirvo {

std::optional<QString> deviceId(Storage& privateStorage)
{
    const QString file = "device-id";
    const Contents stored = privateStorage.contents(file);
    if (stored.presence == Presence::Unknown)
        return std::nullopt;
    const QString id = QString::fromLatin1(stored.bytes.trimmed());
    if (stored.presence == Presence::Present &&
        QRegularExpression(R"(\A[0-9a-f]{16}\z)").match(id).hasMatch())
        return id;
    // A file that holds no id, whole as every write is, never held one.
    const QString made =
        QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    // One that could not be kept would be drawn anew at the next start.
    return privateStorage.write(file, made.toLatin1()) ? std::optional(made) : std::nullopt;
}

} // namespace tirvo
