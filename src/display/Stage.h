#pragma once

#include "display/Input.h"
#include "display/Ticker.h"
#include "display/Worker.h"

namespace tirvo {

class GradualView;

/// The phone's screen: the clips on it, the clock that moves them and the pointer that presses
/// them.
class Stage
{
public:
    explicit Stage(QSizeF size);
    ~Stage();

    /// The holder of the app's views.
    Clip content() const { return m_content; }
    /// The holder of what the phone itself shows above the app: dialogs, the map, the scanner.
    /// Its box is the stage, so that views can lay themselves out by their parent.
    Clip overlay() const { return m_overlay; }

    /// Makes a library view: the QML file of that name, whatever its case and room.
    Clip make(const QString& name);
    /// Makes a large view a little on each frame, so that what is on the stage goes on moving. One
    /// at a time.
    void makeGradually(const QString& name, std::function<void(const Clip&)> made);
    Clip makeHolder();
    /// The handle to an item, for code that works with Qt Quick itself.
    Clip clipOf(QQuickItem* item);

    QSizeF size() const;
    void resize(QSizeF size);
    Listeners<> resized;
    /// Window units to one stage pixel.
    double zoom() const;

    /// Every 3D rotation is seen from in front of `centre`, from where the width of twice
    /// `centre.x()` fills the field of view.
    void setPerspective(double fieldOfView, QPointF centre);

    Ticker& ticker() { return m_ticker; }
    Input& input();
    Worker& worker() { return m_worker; }

    /// The item that a window shows.
    QQuickItem* item() const;

private:
    Ticker m_ticker;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<GradualView> m_gradual;
    Clip m_content;
    Clip m_overlay;
    Worker m_worker;
};

} // namespace tirvo
