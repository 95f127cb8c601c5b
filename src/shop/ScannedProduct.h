#pragma once

#include <QString>

namespace tirvo {

/// What the server said about the last scanned product, beside the record that is in `PopVar`.
struct ScannedProduct
{
    QString PRO_B; ///< its branches
    QString PRO_P; ///< its pack sizes
};

} // namespace tirvo
