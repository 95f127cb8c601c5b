#pragma once

#include "device/Http.h"
#include "device/desktop/Mercator.h"
#include "display/Picture.h"
#include "display/Worker.h"

#include <QCache>

#include <set>

namespace tirvo {

/// Fetches and decodes map tiles, a few at a time, and holds those that were used last.
class TileStore
{
public:
    /// `pattern` is a URL with {z}, {x} and {y}.
    TileStore(Http& http, Worker& worker, QString pattern);

    /// Replaces what was wanted before. `settled` runs each time a tile has come or failed.
    void want(const QList<Tile>& tiles, Action settled);
    const Picture* find(const Tile& tile) const { return m_cache[urlOf(tile)]; }
    /// Lets the tiles that failed be asked for again.
    void forgetFailures() { m_failed.clear(); }

    /// Whose tiles these are.
    QString credit() const;

private:
    QString urlOf(const Tile& tile) const;
    void fetchMore();
    void fetch(const Tile& tile);
    void settle(const Tile& tile, const std::optional<Picture>& picture);

    Http& m_http;
    Worker& m_worker;
    QString m_pattern;
    QCache<QString, Picture> m_cache;
    QList<Tile> m_wanted;
    std::set<Tile> m_underWay;
    std::set<Tile> m_failed;
    Action m_settled;
    Lifetime m_lifetime;
};

} // namespace tirvo
