#pragma once
#include "ConfigurationPanel.h"
#include "WindowNames.h"

// The four relays of a four-relay box ganged by master check boxes: each master moves its
// member relays one after the other, and only a member whose value changes sends its relay.

// A, B, C and D as one 4PDT. Every activation sets the master unchecked, which sends only
// relays that were energized.
class TestForm_41 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_41;
    static const ConfigurationPanelSpec &Design();
    TestForm_41() : ConfigurationPanel(Design()) {}
};

// A, B and C as a 3PDT; D as an SPDT.
class TestForm_42 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_42;
    static const ConfigurationPanelSpec &Design();
    TestForm_42() : ConfigurationPanel(Design()) {}
};

// A and B as one DPDT, C and D as another.
class TestForm_43 : public ConfigurationPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_43;
    static const ConfigurationPanelSpec &Design();
    TestForm_43() : ConfigurationPanel(Design()) {}
};
