/*
 * Works through a queue of wanted tiles: each is downloaded, decoded on the worker and settled,
 * which frees its place for the next. Tiles are cached under their full URL. One that fails is
 * passed over until failures are forgotten. A new request replaces the queue but leaves the
 * downloads under way to finish.
 */
#include "device/desktop/TileStore.h"

#include "device/UrlPolicy.h"

namespace tirvo {
namespace {

constexpr qsizetype CacheBytes = 32 << 20;
constexpr size_t MostUnderWay = 4;
constexpr int LargestSide = 512;

std::optional<Picture> decodeTile(const QByteArray& bytes)
{
    const auto picture = Picture::decode(bytes);
    // A larger tile is squeezed to a square whatever its shape: 1024 by 1024 and 1024 by 512 both
    // become 512 by 512.
    if (!picture || std::max(picture->image().width(), picture->image().height()) <= LargestSide)
        return picture;
    return Picture(picture->image().scaled(LargestSide, LargestSide, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
}

} // namespace

TileStore::TileStore(Http& http, Worker& worker, QString pattern)
    : m_http(http), m_worker(worker), m_pattern(std::move(pattern)), m_cache(CacheBytes)
{}

void TileStore::want(const QList<Tile>& tiles, Action settled)
{
    m_wanted = tiles;
    m_settled = std::move(settled);
    fetchMore();
}

QString TileStore::credit() const
{
    const QUrl url(urlOf({}));
    if (url.host().endsWith("openstreetmap.org"))
        return "© OpenStreetMap contributors";
    return "© " + (isLoopback(url) ? "Tirvo" : url.host());
}

QString TileStore::urlOf(const Tile& tile) const
{
    return QString(m_pattern)
        .replace("{z}", QString::number(tile.z))
        .replace("{x}", QString::number(tile.x))
        .replace("{y}", QString::number(tile.y));
}

void TileStore::fetchMore()
{
    while (!m_wanted.isEmpty() && m_underWay.size() < MostUnderWay) {
        const Tile tile = m_wanted.takeFirst();
        // The insert comes last because it takes up a place: a tile that is cached, has failed or
        // is already on its way uses none.
        if (!find(tile) && !m_failed.contains(tile) && m_underWay.insert(tile).second)
            fetch(tile);
    }
}

void TileStore::fetch(const Tile& tile)
{
    const auto decode = [this, tile](const std::optional<QByteArray>& bytes) {
        m_worker.run(
            [bytes] { return decodeTile(bytes.value_or(QByteArray())); },
            m_lifetime.guard([this, tile](const auto& picture) { settle(tile, picture); }));
    };
    m_http.download(urlOf(tile), m_lifetime.guard(decode));
}

void TileStore::settle(const Tile& tile, const std::optional<Picture>& picture)
{
    // Freed before anything else, so that fetchMore() below can fill the place.
    m_underWay.erase(tile);
    if (picture)
        m_cache.insert(urlOf(tile), new Picture(*picture), picture->image().sizeInBytes());
    else
        m_failed.insert(tile);
    fire(m_settled);
    fetchMore();
}

} // namespace tirvo
