#pragma once

#include "core/ScreenKit.h"
#include "core/Scroller.h"
#include "rewards/FeedBox.h"
#include "rewards/FeedEntry.h"
#include "rewards/PictureQueue.h"

namespace tirvo {

/// Stacks the news feed's boxes, and knows how far the stack can be scrolled. Its last two children
/// are for the box that is open: one dims the list, the other keeps the place in front.
class FeedList
{
public:
    /// Hears a press on a picture box, or, with nothing, on a header.
    using Pressed = std::function<void(const std::optional<FeedBox>&)>;

    FeedList(const ScreenKit& kit, const Clip& boxplace, PictureQueue& pictures, Pressed pressed);

    /// Replaces every box, and queues the pictures of the new ones.
    void build(const QList<FeedEntry>& entries);

    Scroller::Range dragRange() const;
    SettleRule settleRule() const;

private:
    Clip addBlank();
    void addHeader(const FeedEntry& entry);
    void addRow(const FeedEntry& entry);
    FeedBox addBox(const FeedStory& story, double x, QSizeF size);
    void FeedImgLoad(const Clip& holder, const QString& url, const Clip& loadshow = {});
    void setTexts(const Clip& block, const QString& title, const QString& subtitle) const;
    double endOffset() const;

    ScreenKit m_kit;
    Clip boxplace;
    PictureQueue& m_pictures;
    Pressed m_pressed;
    double FEEDheight = 0; ///< of the stack, and so where the next entry goes
    QRectF m_last;         ///< the place of the last entry
};

} // namespace tirvo
