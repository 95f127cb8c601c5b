#pragma once

#include <QRegularExpression>
#include <QUrl>

namespace tirvo {

/// Whether the browser may be sent there.
inline bool isWebUrl(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "https" || url.scheme() == "http");
}

/// Whether it leads to this machine.
inline bool isLoopback(const QUrl& url)
{
    static const QRegularExpression loopback(R"(\A(localhost|::1|127(\.\d{1,3}){3})\z)");
    return loopback.match(url.host()).hasMatch();
}

/// Whether the app may fetch it: https anywhere, plain http on this machine only.
inline bool mayFetch(const QUrl& url)
{
    return isWebUrl(url) && (url.scheme() == "https" || isLoopback(url));
}

} // namespace tirvo
