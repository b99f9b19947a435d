#pragma once
// What the tables of the one- and three-relay panels share: the panels, row names, the relay
// text of a state word, the look of a counter label and a stand-in for windows the panels hand
// the box to.
#include "Colors.h"
#include "CounterDisplay.h"
#include "Form.h"
#include "FormRegistry.h"
#include "PanelRoadFixture.h"
#include "WindowNames.h"

#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace smallpanels {

using paneltest::PanelKind;
using paneltest::Road;
using paneltest::RoadName;
using paneltest::Tokens;

inline constexpr PanelKind kOneRelay{WindowNames::kTestForm1, 1, "VK-1SPDT-A18"};
inline constexpr PanelKind kThreeRelay{WindowNames::kTestForm_3, 3, "VK-3SPDT-A18"};
inline constexpr PanelKind kSmallPanels[] = {kOneRelay, kThreeRelay};

// A test name from a row's description: letters and digits kept, the rest '_'.
inline std::string TestName(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return text;
}

// Rows carry their description in `name`; the test name and gtest's printing use it.
template <class Row> std::string RowName(const ::testing::TestParamInfo<Row> &info)
{
    return TestName(info.param.name);
}

// "101" for relays A and C of a three-relay panel: one character per relay, '1' energized.
inline std::string Relays(uint8_t word, int relays)
{
    std::string shown;
    for (int i = 0; i < relays; ++i)
        shown += (word >> i) & 1 ? '1' : '0';
    return shown;
}

// How a counter label looks: white on dark red past the service limit, the system colours
// otherwise, or neither (a fault of its own).
enum class CounterLook { Normal, Highlighted, Other };
inline CounterLook LookOf(const QLabel *label)
{
    const QPalette palette = label->palette();
    const QColor text = palette.color(QPalette::WindowText);
    const QColor back = palette.color(QPalette::Window);
    if (text == Colors::White && back == Colors::DarkRed)
        return CounterLook::Highlighted;
    if (text == WindowTextColor() && back == ButtonFaceColor())
        return CounterLook::Normal;
    return CounterLook::Other;
}

// The number a counter label shows ("1,234" reads 1234); -1 when it shows no counter.
inline int64_t CounterValue(const std::string &text)
{
    std::string digits;
    for (char c : text) {
        if (c == ',')
            continue;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
        digits += c;
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

// A window that stands in for one a panel or the hub hands the box to (configuration panels, the
// sequence editor, the network settings and firmware windows); it keeps what it is handed.
class StubWindow : public Form {
public:
    StubWindow()
    {
        for (const char *name : {"Label9", "Label15"}) {
            auto *label = new QLabel(this);
            label->setObjectName(QString::fromLatin1(name));
        }
    }
    QString label(const char *name) const { return findChild<QLabel *>(QString::fromLatin1(name))->text(); }
};

// The stand-in loaded under `name`; null when none is.
inline StubWindow *LoadedStub(const char *name)
{
    return dynamic_cast<StubWindow *>(Forms().loaded(QString::fromLatin1(name)).data());
}

} // namespace smallpanels
