#pragma once

#include "core/Screen.h"
#include "display/Clip.h"

namespace tirvo {

class Metrics;

/// The bottom bar and its ten buttons.
class MenuBar
{
public:
    static constexpr int MostButtons = 10;

    MenuBar(const Clip& root, const Metrics& metrics);

    /// Shows one button for each entry. `chosen` runs on the press itself.
    void build(const QList<ScreenId>& entries, const std::function<void(ScreenId)>& chosen);
    /// Marks the button at that position, counted from 1, and no other.
    void mark(int position) const;

    /// Spreads the buttons over the width, and slides them and the bar to `BARY`.
    void slideIn() const;
    void slideOut() const;
    void parkBar() const;
    void parkButtons() const;

private:
    struct Button
    {
        Clip view, inside, ico;
    };

    const Metrics& m_metrics;
    Clip bar;
    QList<Button> m_buttons;
    qsizetype m_count = 0;
};

} // namespace tirvo
