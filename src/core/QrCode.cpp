/*
 * Clears the holder first, so a text that gives no code leaves no old one showing.
 */
#include "core/QrCode.h"

#include "display/Picture.h"

namespace tirvo {

void CREATEQR(const Clip& holder, const QString& text, double width, double height)
{
    holder.clear();
    if (const auto code = Picture::qrCode(text))
        holder.addPicture(*code, {0, 0, width, height});
}

} // namespace tirvo
