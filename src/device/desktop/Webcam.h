#pragma once

#include "device/desktop/VideoSource.h"

namespace tirvo {

/// The machine's camera, through Qt Multimedia: one that faces away from the user, if there is one.
class Webcam : public VideoSource
{
public:
    std::unique_ptr<Feed> start(std::function<void(const QImage&)> framed,
                                std::function<void()> failed) override;
};

} // namespace tirvo
