#pragma once

#include "standin/shop/Shop.h"

#include <memory>
#include <thread>
#include <variant>

namespace httplib {
class Server;
}

namespace tirvo::standin {

/// The stand-in server, listening on loopback from threads of its own for as long as it exists.
/// Its pictures need the fonts of a QGuiApplication.
class Standin
{
public:
    struct Options
    {
        QString folder;    ///< Where the state is kept. It is made when it is missing.
        Settings settings; ///< Gives the scrambler's tables and the sandbox's device id.
        int port = 0;      ///< 0 for any free one.
        /// Called from the server's threads.
        Shop::Clock clock = [] { return QDateTime::currentDateTime(); };
    };

    /// Another stand-in, which keeps the same folder.
    struct Busy
    {
        QString baseUrl;
        qint64 process = 0;
    };

    /// One stand-in keeps a folder at a time, for as long as it runs: two would each save their
    /// own shop over the other's. Where another one keeps it, this says which and touches nothing;
    /// where the folder or the port cannot be had, it gives no stand-in.
    static std::variant<std::unique_ptr<Standin>, Busy> start(const Options& options);
    ~Standin();

    /// Ends in "/".
    QString baseUrl() const;
    int port() const { return m_port; }

private:
    explicit Standin(const Options& options);
    void route();
    bool listen(int port);

    /// Held open, and locked, while this one keeps the folder; let go of last.
    int m_serving = -1;
    Shop m_shop;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_listener;
};

} // namespace tirvo::standin
