#pragma once

#include <QList>
#include <QString>

namespace tirvo {

/// One store of the chain.
struct StoreRecord
{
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
