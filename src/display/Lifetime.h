#pragma once

#include <functional>
#include <memory>

namespace tirvo {

using Action = std::function<void()>;

/// Ties callbacks to their owner: once it is destroyed or renewed, they do nothing.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <typename Callback>
    auto guard(Callback callback) const
    {
        return [alive = std::weak_ptr(m_token), callback = std::move(callback)](auto&&... values) {
            if (!alive.expired())
                callback(std::forward<decltype(values)>(values)...);
        };
    }

    /// Drops every callback guarded so far.
    void renew() { m_token = std::make_shared<char>(); }

private:
    std::shared_ptr<char> m_token = std::make_shared<char>();
};

/// Runs a callback that may be empty, and that may replace itself while it runs.
template <typename... Parameters, typename... Values>
void fire(std::function<void(Parameters...)> callback, Values&&... values)
{
    if (callback)
        callback(std::forward<Values>(values)...);
}

} // namespace tirvo
