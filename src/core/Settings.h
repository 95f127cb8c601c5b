#pragma once

#include "core/Scrambler.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <variant>

namespace tirvo {

/// What one installation may set: build-time defaults that the environment overrides.
struct Settings
{
    QString SERVERPATH;      ///< TIRVO_SERVER: the server's base URL, ending in "/"
    QString home;            ///< TIRVO_HOME: the private storage
    ScramblerTables tables;  ///< TIRVO_TABLES
    QString tiles;           ///< TIRVO_TILES: a URL with {z}, {x} and {y}
    QString directions;      ///< TIRVO_DIRECTIONS: the directions page, without a query
    QStringList staffFields; ///< TIRVO_STAFF_FIELDS: the staff QR's four fixed fields
    bool SANDBOX = false;    ///< TIRVO_SANDBOX
    QString sandboxId;       ///< TIRVO_SANDBOX_ID: the device id while SANDBOX is on

    /// One line that names a bad setting.
    struct Complaint
    {
        QString line;
    };

    static std::variant<Settings, Complaint> read(const QProcessEnvironment& environment);
};

} // namespace tirvo
