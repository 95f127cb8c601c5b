#pragma once

#include "core/Settings.h"
#include "device/Form.h"
#include "standin/shop/State.h"

#include <QDir>

#include <mutex>

namespace tirvo::standin {

enum class PictureKind { Portrait, Background };

/// The shop behind the endpoints, kept in a folder. Any thread may call it.
class Shop
{
public:
    using Clock = std::function<QDateTime()>;

    Shop(const QString& folder, const Settings& settings, Clock clock);

    Form core(const Form& post, const QString& baseUrl);
    Form registration(const Form& post);
    Form upload(const Form& post, const QByteArray& file);

    /// The picture of the member on the device whose id has this digest; empty when there is none.
    QByteArray memberPicture(PictureKind kind, const QString& deviceMd5);

private:
    void save();
    QString uploadPath(PictureKind kind, const QString& device) const;

    const QDir m_folder;
    const Scrambler m_scrambler;
    const Clock m_clock;

    std::mutex m_mutex;
    State m_state;
    QByteArray m_saved;
};

} // namespace tirvo::standin
