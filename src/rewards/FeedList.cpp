#include "rewards/FeedList.h"

#include "core/Formats.h"
#include "display/Text.h"

namespace tirvo {
namespace {

constexpr double FeedGap = 30;
constexpr double HeaderHeight = 240;
/// What follows a header begins inside its lower margin.
constexpr double HeaderAdvance = HeaderHeight / 1.2;
constexpr double BottomBarHeight = 186;

PictureSource sourceOf(const QString& url)
{
    const QString name = "CachesImg/Feed/Box-" + md5(url);
    if (url.endsWith(".gif"))
        return {url, name + ".ani", PictureSource::Kind::Animation};
    return {url, name + ".img"};
}

/// In stage pixels.
QSizeF boxSize(FeedEntry::Type type, const Metrics& m)
{
    if (type == FeedEntry::Type::Pair)
        return {m.W / 2 - 1.5 * FeedGap, m.H / 4};
    return {m.W - 2 * FeedGap, type == FeedEntry::Type::Large ? m.H / 1.8 : m.H / 3};
}

double leftColumn(const Metrics& m)
{
    return (-m.W / 2 + FeedGap) / m.MUL;
}

} // namespace

FeedList::FeedList(const ScreenKit& kit, const Clip& boxplace, PictureQueue& pictures,
                   Pressed pressed)
    : m_kit(kit), boxplace(boxplace), m_pictures(pictures), m_pressed(std::move(pressed))
{}

void FeedList::build(const QList<FeedEntry>& entries)
{
    const Metrics& m = m_kit.metrics;
    FEEDheight = 0;
    m_last = {};
    m_pictures.clear();
    boxplace.clear();
    for (const FeedEntry& entry : entries) {
        if (entry.type == FeedEntry::Type::Header)
            addHeader(entry);
        else
            addRow(entry);
    }

    const Clip dimming = addBlank();
    dimming.hide();
    dimming.setX(-m.W / 2 / m.MUL);
    dimming["black"].setSize(m.W / m.MUL, 1);
    addBlank();
}

Clip FeedList::addBlank()
{
    Clip view = m_kit.stage.make("feedbox");
    view["loadshow"].hide();
    boxplace.add(view);
    return view;
}

void FeedList::addHeader(const FeedEntry& entry)
{
    const Metrics& m = m_kit.metrics;
    m_last = {leftColumn(m), FEEDheight, -2 * leftColumn(m), HeaderAdvance};
    const Clip view = addBlank();
    view.moveTo(m_last.x(), m_last.y());
    view["txt"].setBox(m_last.width(), HeaderHeight);
    setTexts(view["txt"], entry.title, entry.subtitle);
    view.onPress([this](auto&) { m_pressed(std::nullopt); });
    FEEDheight += HeaderAdvance;
}

void FeedList::addRow(const FeedEntry& entry)
{
    const Metrics& m = m_kit.metrics;
    double x = leftColumn(m);
    for (const FeedStory& story : entry.stories) {
        m_last = addBox(story, x, boxSize(entry.type, m) / m.MUL).restingPlace();
        x = FeedGap / 2 / m.MUL;
    }
    FEEDheight += m_last.height() + FeedGap;
}

FeedBox FeedList::addBox(const FeedStory& story, double x, QSizeF size)
{
    const Clip view = m_kit.stage.make("feedbox");
    boxplace.add(view);
    FeedBox box(view, m_kit.metrics, {x, FEEDheight});
    box.BOX(size.width(), size.height());
    setTexts(view["infor"], story.title, story.subtitle);
    FeedImgLoad(view["imgbg"], story.backgroundUrl);
    FeedImgLoad(view["imgover"], story.overlayUrl, view["loadshow"]);
    view.onPress([this, box](auto&) { m_pressed(box); });
    return box;
}

void FeedList::FeedImgLoad(const Clip& holder, const QString& url, const Clip& loadshow)
{
    if (url.isEmpty()) {
        loadshow.hide();
        holder.clear();
        return;
    }
    const auto show = [holder, loadshow](const Picture& picture) {
        loadshow.hide();
        FeedBox::showPicture(holder, picture);
    };
    m_pictures.add({holder, sourceOf(url), show});
}

void FeedList::setTexts(const Clip& block, const QString& title, const QString& subtitle) const
{
    block.text("t.t").setText(m_kit.language.langshow(title, separator::Name));
    block.text("t2.t").setText(m_kit.language.langshow(subtitle, separator::Name));
}

/// The list's y that would put its end as far above the stage as the bottom bar is high.
double FeedList::endOffset() const
{
    const Metrics& m = m_kit.metrics;
    const double bar = (BottomBarHeight - (m.BARY - m.H)) * m.MUL;
    return -m_last.y() - m_last.height() / m.MUL - m.top() - bar;
}

Scroller::Range FeedList::dragRange() const
{
    const Metrics& m = m_kit.metrics;
    return {endOffset() + 3 * m.H / 4 / m.MUL - FeedGap * m.MUL, m.H / 4 / m.MUL};
}

SettleRule FeedList::settleRule() const
{
    const Metrics& m = m_kit.metrics;
    const double bottom = endOffset() + (m.H - FeedGap) / m.MUL;
    return {.top = 0,
            .bottom = bottom,
            .fits = bottom >= 0,
            .whenPulled = Slide{0, backOut(30)},
            .down = {.test = 1 / m.MUL, .travel = 1 / m.MUL},
            .up = {.test = m.MUL}};
}

} // namespace tirvo
