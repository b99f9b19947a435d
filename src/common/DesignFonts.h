#pragma once
#include <QFont>

// The windows were laid out in "MS Sans Serif" and "Arial", which a Linux desktop lacks; the
// fallback it picks (DejaVu Sans, say) is much wider and cuts captions off. Every font the
// windows name, and the default for controls that name none, is taken from one family that is
// metric-compatible with the design: Liberation Sans (Debian package fonts-liberation2).
inline constexpr char kDesignFontFamily[] = "Liberation Sans";
// The design's default for controls that name no font: 8 points.
inline constexpr double kDesignDefaultPoints = 8.25;

// Called once, right after the application object exists (main() and the test programs).
void ApplyDesignFonts();

// The looks a design font comes in.
enum class FontStyle { Regular, Bold, BoldUnderlined };

// A font the windows name, at its design size: in points for controls (8.25, 9.75, 12, 18), in
// pixels for figures painted on a twips canvas (there a pixel is a twip). Weight and underline
// are always set, so a control never takes them from a bold frame it sits in.
QFont DesignFont(double points, FontStyle style = FontStyle::Regular);
QFont DesignPixelFont(int pixels, FontStyle style = FontStyle::Regular);
