#pragma once
#include <QColor>
#include <cstdint>

// Colours as the box panels were designed: written &HBBGGRR, blue in the high byte
// (&HC00000 is dark blue, &HC0 dark red). Convert them here, once, never by hand.
QColor ColorFromBgr(uint32_t bbggrr);

// A stored colour value that may also name a system colour (&H80000002 active title bar,
// &H80000008 window text, &H80000012 button text, &H8000000F button face); those follow the
// application palette.
QColor ColorFromStored(int32_t value);

// The system colours the panels use, from the application palette.
QColor WindowTextColor();
QColor ButtonTextColor();
QColor ButtonFaceColor();
QColor ActiveTitleBarColor();

// The fixed colours of the panels, by what they look like.
namespace Colors {
inline const QColor Black = ColorFromBgr(0x000000);
inline const QColor White = ColorFromBgr(0xFFFFFF);
inline const QColor Red = ColorFromBgr(0x0000FF);
inline const QColor DarkRed = ColorFromBgr(0x0000C0);
inline const QColor Blue = ColorFromBgr(0xFF0000);
inline const QColor DarkBlue = ColorFromBgr(0xC00000);
inline const QColor Navy = ColorFromBgr(0x800000);
inline const QColor Green = ColorFromBgr(0x00C000);
inline const QColor BrightGreen = ColorFromBgr(0x00FF00);
inline const QColor LightGreen = ColorFromBgr(0xC0FFC0);
inline const QColor Grey = ColorFromBgr(0x808080);
inline const QColor DarkGrey = ColorFromBgr(0x404040);
inline const QColor LightGrey = ColorFromBgr(0xE0E0E0);
inline const QColor Yellow = ColorFromBgr(0x00FFFF);
inline const QColor LightYellow = ColorFromBgr(0x80FFFF);
inline const QColor LightCyan = ColorFromBgr(0xFFFFC0);
} // namespace Colors
