#pragma once

#include "display/Text.h"

namespace tirvo {

struct Language;
struct Member;

/// The sub-pages of the settings: what they show of the member, and how they slide.
class SettingPages
{
public:
    SettingPages(const Clip& setting, const Language& language);

    void fill(const Member& member) const;
    /// Takes every page away at once.
    void park() const;
    /// Slides the page in, and any other out.
    void SettingMenuIn(const Clip& page) const;
    void SettingMenuOut() const;

    QList<Clip> all() const { return {personal, social, theme}; }

    const Clip personal, social, theme;

private:
    struct Link
    {
        Clip row;
        Text name;

        void show(const QString& id, const QString& shownName) const;
    };

    void SettingPersonalShow(const Member& member) const;
    void sweepShadow(double from, double to) const;

    const Language& m_language;
    Clip shadow;
    QList<Text> m_details;
    Link m_facebook, m_line;
};

} // namespace tirvo
