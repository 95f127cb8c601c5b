#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tirvo {

/// Reads one QR code or barcode, of any kind, with the rear camera.
class CodeScanner
{
public:
    struct Look
    {
        QString cancelLabel;
        unsigned barColour = 0;  ///< 0xRRGGBB
        unsigned textColour = 0; ///< 0xRRGGBB
        QString overlay;         ///< a library view, centred over the preview and scaled to fit
    };

    virtual ~CodeScanner() = default;

    /// `stopped` gets the code, or nothing when the user cancelled. A scan that is still open is
    /// dropped without a word.
    virtual void scan(const Look& look, std::function<void(std::optional<QString>)> stopped) = 0;
};

/// The camera and the camera roll. Each hands over the path of a picture file, which carries its
/// orientation as Exif, and runs nothing when the user cancels.
class Photos
{
public:
    using Delivered = std::function<void(const QString& path)>;

    virtual ~Photos() = default;

    virtual void take(Delivered delivered) = 0;
    virtual void pick(Delivered delivered) = 0;
};

} // namespace tirvo
