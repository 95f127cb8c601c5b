#include "device/desktop/DeviceId.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace tirvo {

std::optional<QString> deviceId(Storage& privateStorage)
{
    const QString file = "device-id";
    QString id = QString::fromLatin1(privateStorage.read(file).value_or(QByteArray()).trimmed());
    if (!QRegularExpression(R"(\A[0-9a-f]{16}\z)").match(id).hasMatch()) {
        id = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
        privateStorage.write(file, id.toLatin1());
    }
    return id;
}

} // namespace tirvo
