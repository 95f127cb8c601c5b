#pragma once

#include "device/Http.h"
#include "device/NativeViews.h"

namespace tirvo {

class Stage;

/// Shows web pages as scrollable text in the app's look. It fetches the page and nothing else.
class RichTextWeb : public WebService
{
public:
    RichTextWeb(Stage& stage, Http& http) : m_stage(stage), m_http(http) {}

    std::unique_ptr<WebPage> open(const QString& url, const QRectF& place, Ground ground,
                                  std::function<void()> loaded) override;

private:
    Stage& m_stage;
    Http& m_http;
};

} // namespace tirvo
