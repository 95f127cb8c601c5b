/*
 * Opens a web page as a column of text paragraphs in an overlay. The page is downloaded, parsed on
 * the stage's worker and then built into clips, stacked by their measured heights. Each of the two
 * waits is tied to the page's lifetime, since the owner may drop the page at any time.
 */
#include "device/desktop/RichTextWeb.h"

#include "device/desktop/BoxScroller.h"
#include "device/desktop/Overlay.h"
#include "device/desktop/PageText.h"
#include "display/Text.h"

#include <QVariant>

namespace tirvo {
namespace {

class RichTextPage : public WebPage
{
public:
    RichTextPage(Stage& stage, WebService::Ground ground, Action loaded)
        : m_stage(stage), m_view(stage, "WebCanvas"), m_paragraphs(m_view["paragraphs"]),
          m_scroller(stage, m_view["scroll"]), m_loaded(std::move(loaded))
    {
        m_view.setProperty("opaque", ground == WebService::Ground::Opaque);
        // A page starts hidden, and loading does not change that: its owner shows it with
        // setVisible.
        m_view.hide();
    }

    void load(Http& http, const QString& url)
    {
        const auto read = [this](const std::optional<QByteArray>& html) {
            // A failed download leaves the page empty, and `loaded` is not called.
            if (!html)
                return;
            // The parsing job holds its own copy of the bytes and uses no member, so it can finish
            // after the page is gone. Only the callback that shows the result needs the guard.
            m_stage.worker().run([html] { return pageText(*html); },
                                 m_lifetime.guard([this](const auto& page) { show(page); }));
        };
        http.download(url, m_lifetime.guard(read));
    }

    void setPlace(const QRectF& place) override
    {
        m_view.setProperty("place", place);
        // A new width wraps the text anew and so changes the paragraphs' heights.
        stack();
    }

    void setVisible(bool visible) override { m_view.setVisible(visible); }

private:
    void show(const QList<PageParagraph>& page)
    {
        for (const PageParagraph& paragraph : page) {
            const Clip view = m_stage.make("WebParagraph");
            m_paragraphs.add(view);
            view.setProperty("heading", paragraph.heading);
            view.setProperty("indent", paragraph.indent);
            view.setProperty("centred", paragraph.centred);
            view.text("bullet").setText(paragraph.bullet);
            view.text("body").setMarkup(paragraph.markup);
        }
        // The heights are known only once the texts are set. `loaded` comes last, so the owner
        // hears of a page already laid out, and nothing here uses the page afterwards.
        stack();
        fire(m_loaded);
    }

    void stack()
    {
        double y = 0;
        for (const Clip& view : m_paragraphs.children()) {
            view.setY(y);
            y += view.height();
        }
        // The holder is given the height of all its paragraphs. Two of 40 and 60 lie at 0 and 40
        // and make it 100 high.
        m_paragraphs.setHeight(y);
    }

    Stage& m_stage;
    Overlay m_view;
    Clip m_paragraphs;
    BoxScroller m_scroller;
    Action m_loaded;
    // Declared last and so destroyed first, before the clips that the guarded callbacks use.
    Lifetime m_lifetime;
};

} // namespace

std::unique_ptr<WebPage> RichTextWeb::open(const QString& url, const QRectF& place, Ground ground,
                                           std::function<void()> loaded)
{
    auto page = std::make_unique<RichTextPage>(m_stage, ground, std::move(loaded));
    // Placed before loading, so the paragraphs find their width when they come.
    page->setPlace(place);
    page->load(m_http, url);
    return page;
}

} // namespace tirvo
