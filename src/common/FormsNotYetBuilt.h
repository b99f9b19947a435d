#pragma once
#include <QStringView>
#include <string_view>

// Windows that other windows open by name but that are not built yet. Opening one tells the
// operator "<name>: this model's panel is not available yet" and the program goes on.
// When a window lands and registers itself, remove its name here.
inline constexpr std::u16string_view kFormsNotYetBuilt[] = {
    // Eight-switch panels
    u"TestForm8_9", u"TestForm8_82_dual", u"TestForm8_82", u"TestForm8_7_3", u"TestForm8_dual6_3"};

inline bool IsFormNotYetBuilt(QStringView name)
{
    for (const std::u16string_view entry : kFormsNotYetBuilt)
        if (name == QStringView(entry.data(), qsizetype(entry.size())))
            return true;
    return false;
}
