#pragma once

#include <QQuickWindow>

namespace tirvo {

class Stage;

/// Shows a stage, and hands it the mouse, the fingers and the Enter key. The window and the stage
/// keep each other's size.
class StageWindow : public QQuickWindow
{
public:
    /// `zoom` is window units to one stage pixel.
    StageWindow(Stage& stage, double zoom);

    /// Gives the stage a new size, and the window with it.
    void resizeStage(QSizeF size);
    QPointF toStage(QPointF windowPoint) const { return windowPoint / m_zoom; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    static double notchesOf(const QWheelEvent& event);

private:
    void redrawWhole();
    void takeMouse(const QMouseEvent& event);
    void takeTouch(const QTouchEvent& event);
    void takePinch(const QList<QEventPoint>& fingers);
    QSize sizeFor(QSizeF stageSize) const { return (stageSize * m_zoom).toSize(); }

    Stage& m_stage;
    double m_zoom;
    double m_span = 0; ///< between two fingers; 0 while there is no pinch
};

} // namespace tirvo
