#include "standin/Standin.h"

#include "standin/Downloads.h"
#include "standin/shop/Modes.h"

#include <QFile>

#include <cerrno>

#include <httplib.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tirvo::standin {
namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr size_t LargestPost = size_t(32) << 20;
constexpr size_t Workers = 8;
constexpr int IdleSeconds = 2;
constexpr int BadRequest = 400;
constexpr int NotFound = 404;
/// Locked by the stand-in that keeps the folder, for as long as it runs; it holds its base URL and
/// its process, each on a line.
constexpr char ServingFile[] = ".serving";
/// Locked while a stand-in starts, so that a second one finds the first one written down.
constexpr char StartingFile[] = ".starting";

/// A file of the folder, opened and locked; a process that ends lets go of it.
class Lock
{
public:
    explicit Lock(const QString& path)
        : m_file(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {}
    ~Lock()
    {
        if (m_file >= 0)
            close(m_file);
    }
    Q_DISABLE_COPY_MOVE(Lock)

    bool opened() const { return m_file >= 0; }
    /// Waits for it, unless told not to.
    bool take(bool wait) const { return flock(m_file, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0; }
    bool write(const QByteArray& bytes) const
    {
        return ftruncate(m_file, 0) == 0 &&
               pwrite(m_file, bytes.constData(), size_t(bytes.size()), 0) == bytes.size();
    }
    /// Hands the open file over.
    int release() { return std::exchange(m_file, -1); }

private:
    int m_file;
};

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

std::variant<std::unique_ptr<Standin>, Standin::Busy> Standin::start(const Options& options)
{
    const QDir folder(options.folder);
    if (!QDir().mkpath(options.folder))
        return nullptr;
    const Lock starting(folder.filePath(StartingFile));
    Lock serving(folder.filePath(ServingFile));
    if (!starting.opened() || !serving.opened() || !starting.take(true))
        return nullptr;
    if (!serving.take(false)) {
        if (errno != EWOULDBLOCK)
            return nullptr;
        QFile file(folder.filePath(ServingFile));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        return Busy{lines.value(0), lines.value(1).toLongLong()};
    }

    std::unique_ptr<Standin> standin(new Standin(options));
    if (!standin->listen(options.port) ||
        !serving.write((standin->baseUrl() + u'\n' + QString::number(getpid()) + u'\n').toUtf8()))
        return nullptr;
    standin->m_serving = serving.release();
    return standin;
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
    if (m_listener.joinable()) {
        m_server->stop();
        m_listener.join();
    }
    // The shop has saved all that it was told.
    if (m_serving >= 0)
        close(m_serving);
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
