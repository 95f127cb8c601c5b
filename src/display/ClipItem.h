#pragma once

#include <QColor>
#include <QQuickItem>

namespace tirvo {

/// The `Clip` of QML: a group of items around an origin, with a current frame to bind looks to.
class ClipItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Clip)

    Q_PROPERTY(int frame READ frame WRITE setFrame NOTIFY frameChanged)
    /// The length of the timeline; 0 leaves the frames uncounted.
    Q_PROPERTY(int frames MEMBER m_frames NOTIFY setUpChanged)
    /// Plays round and round by itself, for as long as it can be seen.
    Q_PROPERTY(bool looping MEMBER m_looping NOTIFY setUpChanged)
    /// A number that the app animates and the view gives a meaning.
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY tintChanged)
    /// The corner radius of the pictures put into it; half their side or more makes them round.
    Q_PROPERTY(double rounding MEMBER m_rounding NOTIFY setUpChanged)
    /// For long lists: children above or below the stage cost nothing to draw. They must keep the
    /// size they were added with.
    Q_PROPERTY(bool culling MEMBER m_culling NOTIFY setUpChanged)
    /// Exempts one child of such a list from culling, so that it may grow.
    Q_PROPERTY(bool growing MEMBER m_growing NOTIFY setUpChanged)

public:
    using QQuickItem::QQuickItem;

    int frame() const { return m_frame; }
    void setFrame(int frame);
    int frames() const { return m_frames; }
    double phase() const { return m_phase; }
    void setPhase(double phase);
    double rounding() const { return m_rounding; }
    bool growing() const { return m_growing; }

Q_SIGNALS:
    void frameChanged();
    void phaseChanged();
    void tintChanged();
    void setUpChanged();

protected:
    void componentComplete() override;

private:
    int m_frame = 1;
    int m_frames = 0;
    bool m_looping = false;
    bool m_culling = false;
    bool m_growing = false;
    double m_phase = 0;
    double m_rounding = 0;
    QColor m_tint = Qt::transparent;
};

/// The `Area` of QML: a rectangle that draws nothing, yet takes presses and counts as content.
class AreaItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Area)

public:
    using QQuickItem::QQuickItem;
};

} // namespace tirvo
