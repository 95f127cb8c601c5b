#pragma once

#include "core/Web.h"

#include <QUrl>

namespace tirvo {

/// Shows the way to a branch, in the browser.
class Directions
{
public:
    Directions(const Web& web, QString page) : m_web(web), m_page(std::move(page)) {}

    void open(const QString& lat, const QString& lon) const
    {
        m_web.WEBLink(m_page + "?hl=th&output=classic&f=d&daddr=" + QUrl::toPercentEncoding(lat) +
                      ',' + QUrl::toPercentEncoding(lon));
    }

private:
    const Web& m_web;
    QString m_page;
};

} // namespace tirvo
