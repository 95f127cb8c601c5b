/*
 * Decides whether a screen is served from its cache file or by a request, and stores what the
 * server replies. A screen tries fromCache first and calls request when that returns nothing. The
 * reader registered in the constructor is what a time-out runs again through RunLatest, and by
 * then fromCache may serve a stale file.
 */
#include "core/LoadCycle.h"

namespace tirvo {

LoadCycle::LoadCycle(const ScreenKit& kit, Source source, Action read)
    : m_kit(kit), m_source(std::move(source))
{
    kit.operations.add(m_source.reader, std::move(read));
}

std::optional<CachePair> LoadCycle::fromCache()
{
    const bool fresh =
        m_source.caching == Caching::WhileFresh && m_kit.caches.fresh(m_source.cache);
    // Offline, the file serves whatever its age; online, a source set to OnlyOffline always goes
    // to the server.
    if (!m_kit.network.OFFLINE && !fresh)
        return std::nullopt;

    auto data = m_kit.caches.readPair(m_source.cache);
    if (data) {
        m_kit.network.RunLatest = m_source.reader;
        m_kit.network.NETDisplayOffline();
    }
    return data;
}

void LoadCycle::request(Complete complete, Waiting waiting)
{
    // A quiet load has no time-out of its own, and the screen that is open by the time it is sent
    // keeps the time-out's fallback.
    if (waiting == Waiting::WithSpinner) {
        m_kit.network.NETCheck();
        m_kit.network.RunLatest = m_source.reader;
    }

    const auto replied = [this, complete = std::move(complete), waiting](const Form& reply) {
        const bool stored = !m_source.first.isEmpty();
        // Returning before NETUncheck leaves the time-out armed, so a spinner load that got no
        // usable reply still ends in the offline fallback, and the cache file keeps its old
        // content.
        if (stored && !reply.has(m_source.first))
            return;
        if (waiting == Waiting::WithSpinner)
            m_kit.network.NETUncheck();
        const CachePair data{reply[m_source.first], reply[m_source.second]};
        if (stored)
            m_kit.caches.SAVECACHE(m_source.cache, data);
        complete(data, reply);
    };
    m_kit.server.postCore(m_source.mode, m_source.fields, replied);
}

} // namespace tirvo
