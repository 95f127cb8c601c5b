#pragma once

#include <QString>

namespace tirvo::standin {

/// Writes a PNG of each sample code into the folder, and says whether all were written.
bool writeCodePictures(const QString& folder);

} // namespace tirvo::standin
