#pragma once

#include "core/ScreenKit.h"

namespace tirvo {

/// Gets a screen its data: from its cache file while that is fresh or the app is offline, else from
/// the server, whose reply it stores.
class LoadCycle
{
public:
    enum class Caching { WhileFresh, OnlyOffline };
    enum class Waiting { WithSpinner, Quietly };

    struct Source
    {
        QString cache;  ///< the cache file's name
        QString reader; ///< the name under which `read` runs again after a time-out
        CoreMode mode;
        Form fields;
        /// The reply's variables that make the two halves of the file. A reply without the first
        /// counts as none. With no names, any reply will do and nothing is stored.
        QString first, second;
        Caching caching = Caching::WhileFresh;
    };

    using Complete = std::function<void(const CachePair& data, const Form& reply)>;

    LoadCycle(const ScreenKit& kit, Source source, Action read);

    /// What the cache file holds, when it may serve.
    std::optional<CachePair> fromCache();
    void request(Complete complete, Waiting waiting = Waiting::WithSpinner);

private:
    ScreenKit m_kit;
    Source m_source;
};

} // namespace tirvo
