#pragma once

#include <QJsonObject>
#include <QList>
#include <QSize>

#include <functional>

namespace tirvo {

class Visit;

/// A phone as the gallery photographs it.
struct PhoneShape
{
    const char* name;
    QSize size;
    int dpi;

    QJsonObject deviceKeys() const;
};

/// The usual phone; a small one, a smaller and a longer; a foldable's inner screen; the usual one
/// turned.
const QList<PhoneShape>& galleryShapes();

/// Takes a shopper's taps past every screen, panel and pop-up, on a phone with these device keys,
/// and stops at each to let `look` see it.
void tour(const QJsonObject& deviceKeys, const std::function<void(Visit&, const QString&)>& look);

} // namespace tirvo
