#pragma once
// Places and sizes are given in twips; on screen 15 twips make one logical pixel (96 dpi).
namespace numerello {

constexpr int kTwipsPerPixel = 15;

constexpr int TwipsInPixel(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelInTwips(int pixel) { return pixel * kTwipsPerPixel; }

}  // namespace numerello
