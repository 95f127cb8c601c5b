#pragma once

#include <memory>

namespace tirvo {

struct AccountRoom;
struct CardRoom;
struct CoreRoom;
struct Phone;
struct RewardsRoom;
struct Settings;
struct ShopRoom;
class Clip;
class Stage;

/// The whole app: it owns every screen, panel and service, and wires them together.
class AppRoot
{
public:
    static constexpr char View[] = "Root";

    /// `view` is a fresh `View`. The phone's services and the stage must outlive the app.
    AppRoot(const Settings& settings, const Phone& phone, Stage& stage, const Clip& view);
    ~AppRoot();

    /// Once: lays the stage out, plays the logo and starts the handshake.
    void AppStart();

    CoreRoom& core() const { return *m_core; }
    ShopRoom& shop() const { return *m_shop; }

private:
    std::unique_ptr<CoreRoom> m_core;
    std::unique_ptr<CardRoom> m_card;
    std::unique_ptr<AccountRoom> m_account;
    std::unique_ptr<ShopRoom> m_shop;
    std::unique_ptr<RewardsRoom> m_rewards;
};

} // namespace tirvo
