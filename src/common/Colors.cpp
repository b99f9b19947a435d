#include "Colors.h"

#include <QApplication>
#include <QPalette>

namespace {
// The high bit marks a system colour; the low byte says which one.
constexpr uint32_t kSystemColorFlag = 0x80000000u;
constexpr uint32_t kSystemWindowText = 0x08;
constexpr uint32_t kSystemButtonText = 0x12;
constexpr uint32_t kSystemButtonFace = 0x0F;
constexpr uint32_t kSystemActiveTitleBar = 0x02;

QColor paletteColor(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Active, role);
}
} // namespace

QColor ColorFromBgr(uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

QColor ColorFromStored(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    if ((bits & kSystemColorFlag) == 0)
        return ColorFromBgr(bits & 0xFFFFFF);
    switch (bits & 0xFF) {
    case kSystemWindowText:
        return WindowTextColor();
    case kSystemButtonText:
        return ButtonTextColor();
    case kSystemButtonFace:
        return ButtonFaceColor();
    case kSystemActiveTitleBar:
        return ActiveTitleBarColor();
    default:
        return WindowTextColor();
    }
}

QColor WindowTextColor()
{
    return paletteColor(QPalette::WindowText);
}
QColor ButtonTextColor()
{
    return paletteColor(QPalette::ButtonText);
}
QColor ButtonFaceColor()
{
    return paletteColor(QPalette::Button);
}
// The desktop's active title bar has no palette role of its own; the selection colour is the
// desktop's accent colour, which title bars take.
QColor ActiveTitleBarColor()
{
    return paletteColor(QPalette::Highlight);
}
