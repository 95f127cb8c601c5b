#pragma once

#include "core/Record.h"

#include <array>

namespace tirvo {

/// One store of the chain.
struct StoreRecord
{
    /// What its marker reads: id, latitude, longitude, name and second line. The address and the
    /// further information after them are shown nowhere.
    static constexpr std::array Needs{Need::Text, Need::Number, Need::Number, Need::Text,
                                      Need::Text};

    /// From north to south, so that each pin stands in front of those behind it. A record without a
    /// place on earth is left out.
    static QList<StoreRecord> listIn(const QString& maploc);

    QString id;
    double lat = 0;
    double lo = 0;
    QString name;    ///< English and Thai
    QString subname; ///< English and Thai
    QString adr;
    QString info;
};

} // namespace tirvo
