// Window geometry is planned in twips; the screen takes 15 twips per pixel.
#pragma once

#include <QFont>
#include <QRect>

namespace tessaron {

inline constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel on both sides of 0, so a position left of or above the screen
// comes back to the same pixel.
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The font of boxes that show control characters ("Terminal" on the original system).
QFont MonospaceFont();
// The compact font of the runtime window's controls, sized so text fits rows of 270 twips.
QFont CompactFont();

}  // namespace tessaron
