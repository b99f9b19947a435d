#pragma once
#include <array>
#include <string_view>

// Which panel the start window opens for a model name: the Ethernet routing table and the
// demonstration model list with its token table. Panels are named, not linked: the start
// window shows them through the window registry.

// The number of switches a model name announces: the digit after a series prefix of four,
// three or five characters ("HNX-2SPDT-A18" 2, "VK-4SPDT-50" 4, "WJVK-8SPDT-A18" 8); 0 when
// the name has no such digit.
int ModelSwitchCount(std::string_view modelName);

// One row of the Ethernet routing table. A row matches when every test it has passes; the
// first matching row names the panel. Substring tests are case-sensitive.
struct EthernetRoute {
    static constexpr int kAnyCount = -1;
    int switchCount = kAnyCount;                   // required ModelSwitchCount
    std::array<std::string_view, 2> containsAny{}; // the name holds one of these (none: no test)
    std::string_view mustNotContain;               // the name must not hold this (empty: no test)
    std::string_view panel;                        // empty: no panel
};

extern const std::array<EthernetRoute, 16> kEthernetRoutes;

// The panel for a model reached over Ethernet; empty when no panel fits.
std::string_view EthernetPanelFor(std::string_view modelName);

// The demonstration models, in the order the list shows them, and the one selected at start.
extern const std::array<std::string_view, 45> kDemoModels;
inline constexpr int kDemoDefaultIndex = 15; // "VK-2SPDT-50"

// Demonstration routing: the first token the model name contains names the panel.
struct DemoRoute {
    std::string_view token;
    std::string_view panel;
};
extern const std::array<DemoRoute, 10> kDemoRoutes;

// The panel for a demonstration model; empty when the name holds no token.
std::string_view DemoPanelFor(std::string_view modelName);
