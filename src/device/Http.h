#pragma once

#include "device/Form.h"

#include <functional>

namespace tirvo {

/// Web requests. Each goes out exactly once, and only to a URL that `mayFetch` allows. Answers come
/// later, on the app thread, and never once the service is gone.
class Http
{
public:
    /// Runs for a 2xx reply: its URL-encoded variables, or none when it holds anything else that
    /// is not a page. May be empty.
    using Replied = std::function<void(const Form&)>;
    /// How a post that has no reply ended.
    enum class Failure {
        /// Nothing of it went out: no network, a host that was not found, a connection that was
        /// refused or never secured, a URL that it may not go to.
        Unsent,
        /// It may have reached the server: an error status, a lost connection, a page (markup).
        Lost,
    };
    /// Runs instead of `Replied` when the post ends otherwise. May be empty.
    using Failed = std::function<void(Failure)>;
    /// Always runs; with nothing when the download failed.
    using Downloaded = std::function<void(const std::optional<QByteArray>&)>;
    /// Closes the connection of a post or an upload that is still on its way. From then on neither
    /// of its handlers runs; once it has ended, it does nothing.
    using Close = std::function<void()>;

    virtual ~Http() = default;

    virtual Close post(const QString& url, const Form& form, Replied replied,
                       Failed failed = {}) = 0;
    /// Posts the fields and the file as a multipart form. Any 2xx reply answers it, a page too,
    /// with its variables when it has any; a file that cannot be read fails it as `Unsent`.
    virtual Close upload(const QString& url, const Form& form, const QString& partName,
                         const QString& filePath, Replied replied, Failed failed = {}) = 0;
    virtual void download(const QString& url, Downloaded downloaded) = 0;
};

} // namespace tirvo
