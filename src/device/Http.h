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
    /// Runs instead when the post ends otherwise: with an error status, a lost connection, a page
    /// (markup), or a URL that it may not go to. May be empty.
    using Failed = std::function<void()>;
    /// Always runs; with nothing when the download failed.
    using Downloaded = std::function<void(const std::optional<QByteArray>&)>;
    /// Always runs; true for a 2xx reply, false for an error status, a lost connection or a file
    /// that could not be sent.
    using Uploaded = std::function<void(bool delivered)>;

    virtual ~Http() = default;

    virtual void post(const QString& url, const Form& form, Replied replied,
                      Failed failed = {}) = 0;
    /// Posts the fields and the file as a multipart form.
    virtual void upload(const QString& url, const Form& form, const QString& partName,
                        const QString& filePath, Uploaded uploaded) = 0;
    virtual void download(const QString& url, Downloaded downloaded) = 0;
};

} // namespace tirvo
