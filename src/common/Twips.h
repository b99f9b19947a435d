#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// Positions and sizes of the window designs are in twips: 15 twips to the pixel at 96 dpi.
// Models keep twips; convert once, when placing or drawing.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline constexpr int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QPoint TwipsToPixels(double left, double top)
{
    return {TwipsToPixels(left), TwipsToPixels(top)};
}
inline QRect TwipsRect(double left, double top, double width, double height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}
inline QSize TwipsSize(double width, double height)
{
    return {TwipsToPixels(width), TwipsToPixels(height)};
}
