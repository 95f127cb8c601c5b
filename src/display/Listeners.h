#pragma once

#include <functional>
#include <vector>

namespace tirvo {

/// Callbacks that all hear of one event, in the order they were added. For listeners that last as
/// long as the event's source.
template <typename... Parameters>
class Listeners
{
public:
    void add(std::function<void(Parameters...)> listener) { m_all.push_back(std::move(listener)); }

    void notify(Parameters... values) const
    {
        for (const auto& listener : std::vector(m_all))
            listener(values...);
    }

private:
    std::vector<std::function<void(Parameters...)>> m_all;
};

} // namespace tirvo
