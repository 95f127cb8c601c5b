#pragma once

#include "display/Text.h"

#include <QStringList>

namespace tirvo {

struct Language;
class Stage;

/// The value of the first entry of `res` with that kind and name, else "". The entries are joined
/// by "ˡ", each "kind|name|value".
QString findinres(const QString& res, const QString& objtype, const QString& objname);

/// Makes labels and text fields from descriptors: "-|-|kind|font|size|colour|text|options|name".
class TextBuilder
{
public:
    TextBuilder(Stage& stage, const Language& language) : m_stage(stage), m_language(language) {}

    /// Adds one holder to `obj` for each descriptor, with its text as the child `t`. `down`, which
    /// may be empty, hears presses on all but the fields and the centred labels.
    void Automate(const Clip& obj, const QStringList& ar, const PointerHandler& down) const;

    /// When set, it holds the texts of the fields and of the labels of kinds 1 and 4.
    QString finres;
    const QStringList ar{"C|80|0|0|50|0x444444|..No News...ˡ...No News...|0"};

private:
    struct Descriptor;

    Clip makeLabel(const Descriptor& descriptor) const;
    Clip makeField(const Descriptor& descriptor) const;
    void format(const Clip& view, const Descriptor& descriptor) const;
    QString textOf(const Descriptor& descriptor) const;

    Stage& m_stage;
    const Language& m_language;
};

} // namespace tirvo
