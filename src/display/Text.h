#pragma once

#include "display/Clip.h"

namespace tirvo {

/// A handle to a `Text` of QML.
class Text : public Clip
{
public:
    Text() = default;
    explicit Text(const Clip& clip);

    using Clip::text;
    /// What was set, without any markup.
    QString text() const;
    /// Always plain, whatever it holds. A run of characters under U+0336 is drawn struck through,
    /// in the colour of the view's `struckColor` where it declares one.
    void setText(const QString& text) const;
    /// For markup that the app itself has built: <b>, <font color> and the like.
    void setMarkup(const QString& markup) const;
};

/// A handle to a `TextInput` of QML.
class Field : public Clip
{
public:
    Field() = default;
    explicit Field(const Clip& clip);

    using Clip::text;
    QString text() const;
    void setText(const QString& text) const;

    void setMasked(bool masked) const;
    /// Lets only these characters be typed, given as in a character class: ".0-9".
    void allowOnly(const QString& characters) const;

    void focus() const;
    void onFocus(Action action) const;
    void onBlur(Action action) const;
    void onEnter(Action action) const;
};

} // namespace tirvo
