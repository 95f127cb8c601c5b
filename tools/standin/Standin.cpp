#include "standin/Standin.h"

#include "standin/Downloads.h"
#include "standin/shop/Modes.h"

#include <httplib.h>

namespace tirvo::standin {
namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr size_t LargestPost = size_t(32) << 20;
constexpr size_t Workers = 8;
constexpr int IdleSeconds = 2;
constexpr int BadRequest = 400;
constexpr int NotFound = 404;

struct Post
{
    Form fields;
    QByteArray file;
};

std::optional<Post> readPost(const httplib::Request& request, const httplib::ContentReader& read)
{
    QMap<QString, QByteArray> parts;
    QString part;
    size_t total = 0;
    const auto begin = [&](const httplib::MultipartFormData& header) {
        part = QString::fromStdString(header.name);
        return true;
    };
    const auto append = [&](const char* bytes, size_t count) {
        parts[part].append(bytes, qsizetype(count));
        return (total += count) <= LargestPost;
    };

    if (!request.is_multipart_form_data()) {
        const auto fields = read(append) ? Form::decode(parts[part]) : std::nullopt;
        return fields ? std::optional(Post{*fields}) : std::nullopt;
    }
    if (!read(begin, append))
        return std::nullopt;
    Post post{.file = parts.take("file")};
    for (const auto& [name, value] : parts.asKeyValueRange())
        post.fields.set(name, QString::fromUtf8(value));
    return post;
}

void onPost(httplib::Server& server, const char* path, std::function<Form(const Post&)> reply)
{
    server.Post(path, [reply = std::move(reply)](const httplib::Request& request,
                                                 httplib::Response& response,
                                                 const httplib::ContentReader& read) {
        if (const auto post = readPost(request, read))
            response.set_content(reply(*post).encoded().toStdString(),
                                 "application/x-www-form-urlencoded");
        else
            response.status = BadRequest;
    });
}

} // namespace

std::unique_ptr<Standin> Standin::start(const Options& options)
{
    if (!QDir().mkpath(options.folder))
        return nullptr;
    std::unique_ptr<Standin> standin(new Standin(options));
    return standin->listen(options.port) ? std::move(standin) : nullptr;
}

Standin::Standin(const Options& options)
    : m_shop(options.folder, options.settings, options.clock),
      m_server(std::make_unique<httplib::Server>())
{
    m_server->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    m_server->set_payload_max_length(LargestPost);
    m_server->set_tcp_nodelay(true);
    // A connection that is kept open holds a worker, and the server's end waits for it.
    m_server->set_keep_alive_max_count(1);
    m_server->set_keep_alive_timeout(IdleSeconds);
    // The default options would let two servers share a port without noticing.
    m_server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    route();
}

Standin::~Standin()
{
    if (!m_listener.joinable())
        return;
    m_server->stop();
    m_listener.join();
}

QString Standin::baseUrl() const
{
    return QString("http://%1:%2/").arg(Loopback).arg(m_port);
}

void Standin::route()
{
    onPost(*m_server, "/App_Core.php",
           [this](const Post& post) { return m_shop.core(post.fields, baseUrl()); });
    onPost(*m_server, "/APP_Reg.php",
           [this](const Post& post) { return m_shop.registration(post.fields); });
    onPost(*m_server, "/App_Upload.php",
           [this](const Post& post) { return m_shop.upload(post.fields, post.file); });
    onPost(*m_server, "/App_PushList.php", [](const Post&) { return done(); });

    m_server->Get("/.{0,200}", [this](const httplib::Request& request,
                                      httplib::Response& response) {
        const auto [bytes, type] = download(m_shop, QUrl(QString::fromStdString(request.target)));
        if (bytes.isEmpty())
            response.status = NotFound;
        else
            response.set_content(bytes.toStdString(), type);
    });
}

bool Standin::listen(int port)
{
    m_port = port == 0 ? m_server->bind_to_any_port(Loopback) : port;
    if (m_port < 0 || (port != 0 && !m_server->bind_to_port(Loopback, port)))
        return false;
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    // A server that is not running yet would miss being stopped.
    while (!m_server->is_running())
        std::this_thread::yield();
    return true;
}

} // namespace tirvo::standin
