#pragma once

#include <QImage>

#include <functional>
#include <memory>

namespace tirvo {

/// A source of live pictures, for the scanner and for photos.
class VideoSource
{
public:
    /// The camera runs for as long as this object lives.
    class Feed
    {
    public:
        virtual ~Feed() = default;
    };

    virtual ~VideoSource() = default;

    /// Null where there is no camera. The callbacks run later, on the app thread.
    virtual std::unique_ptr<Feed> start(std::function<void(const QImage&)> framed,
                                        std::function<void()> failed) = 0;
};

} // namespace tirvo
