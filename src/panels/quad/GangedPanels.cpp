/*
 * Builds the specs of the three ganged four-relay panels from one shared base. GangedBase fills in
 * the frame policy, identity column, relay drawings and way back. Each Make function then adds its
 * type titles, its note, its master check-box frames, and the letter groups that move together.
 * Each Design builds its spec once, on the first call.
 */
#include "GangedPanels.h"

#include "QuadFrame.h"

namespace {

// The frame, identity column, relay drawings and return button the three panels share: A top
// left, B top right, D bottom left, C bottom right.
ConfigurationPanelSpec GangedBase(const char *name, int heightTwips)
{
    ConfigurationPanelSpec design;
    design.name = name;

    // The three panels pass their own heights here: 9630, 10335 and 10260 twips.
    design.policy = QuadFramePolicy(heightTwips);

    ConfigurationLayout &layout = design.layout;
    layout.designModel = "HNX-4SPDT-A18";
    layout.modelCaption = {8280, 240, 3375, 255};
    layout.modelLabel = {8280, 480, 3375, 375};
    layout.serialCaption = {8280, 1200, 3375, 255};
    layout.serialLabel = {8280, 1440, 3375, 375};
    layout.supplyFrame = kSupplyFrameCorner;
    layout.alarm = {5640, 0};
    layout.back = {"Command7", kBackToMainCaption, {9000, 7080, 2055, 915}};
    // The figures are listed A, B, C, D, so the indices 0 to 3 in the masters below name those
    // letters.
    layout.figures = {{'A', 240, 1440, "Label44", "Label4"},
                      {'B', 4320, 1440, "Label3", "Label1"},
                      {'C', 4320, 5280, "Label5", "Label11"},
                      {'D', 240, 5280, "Label9", "Label10"}};

    design.choices.relays = {'A', 'B', 'C', 'D'};
    return design;
}

ConfigurationPanelSpec Make41()
{
    ConfigurationPanelSpec design = GangedBase(TestForm_41::kName, 9630);
    // Only this panel of the three sets an initial choice: master 0, unchecked, at every
    // activation.
    design.policy.initialMoment = InitialChoiceMoment::EveryActivation;
    design.policy.initialChoices = {Choice::Master(0, false)};
    ConfigurationLayout &layout = design.layout;
    // Index 2 is C's figure, which gets its own state label on this panel only.
    layout.figures[2].stateLabelName = "Label12";
    layout.titles = {{"Label21", "4PDT", {kTypeLabelLeft, 360, kTypeLabelWidth, kTypeLabelHeight}}};
    layout.note = {"Label25", " Switches A,B,C,D move together as one", {960, 8880, 4500, 255}};
    layout.masters = {{"Frame1",
                       "A,B,C,D as 4PDT Switch:",
                       {8040, 2400, 3735, 1335},
                       {8160, 2880, 3495, 495},
                       4,
                       {0, 1, 2, 3}}};
    // The letters here match the figure indices {0, 1, 2, 3} of Frame1: one master for all four
    // relays.
    design.choices.masters = {{{'A', 'B', 'C', 'D'}}};
    return design;
}

ConfigurationPanelSpec Make42()
{
    ConfigurationPanelSpec design = GangedBase(TestForm_42::kName, 10335);
    ConfigurationLayout &layout = design.layout;
    layout.titles = {{"Label14", "3PDT", {kTypeLabelLeft, 360, kTypeLabelWidth, kTypeLabelHeight}}};
    layout.note = {"Label25",
                   "Switches A,B,C  move as one.                 Switch D moves  independently",
                   {960, 9480, 7000, 255}};
    layout.masters = {
        {"Frame1", "A,B,C as 3PDT Switch:", {8040, 2400, 3735, 1335}, {8160, 2880, 3495, 495}, 4, {0, 1, 2}},
        {"Frame2", "D as SPDT Switch:", {8040, 3960, 3735, 1335}, {8160, 4440, 3495, 495}, 5, {3}}};
    // There are two masters, A-C and D alone, matching {0, 1, 2} in Frame1 and {3} in Frame2.
    design.choices.masters = {{{'A', 'B', 'C'}}, {{'D'}}};
    return design;
}

ConfigurationPanelSpec Make43()
{
    ConfigurationPanelSpec design = GangedBase(TestForm_43::kName, 10260);
    // This overrides the false set by QuadFramePolicy, so over Ethernet this panel shows the
    // supply frame.
    design.policy.ethernetShowsSupplyFrame = true;
    ConfigurationLayout &layout = design.layout;
    layout.titles = {{"Label14", "DPDT", {kTypeLabelLeft, 360, kTypeLabelWidth, kTypeLabelHeight}},
                     {"Label15", "DPDT", {kTypeLabelLeft, 4800, kTypeLabelWidth, kTypeLabelHeight}}};
    layout.note = {"Label25",
                   "Switches A,B  move as one.                 Switches C,D  move as one.",
                   {960, 9420, 7000, 255}};
    layout.masters = {
        {"Frame1", "A,B as DPDT Switch:", {8040, 2400, 3735, 1335}, {8160, 2880, 3495, 495}, 4, {0, 1}},
        {"Frame2", "C,D as DPDT Switch:", {8040, 3960, 3735, 1335}, {8160, 4440, 3495, 495}, 5, {2, 3}}};
    design.choices.masters = {{{'A', 'B'}}, {{'C', 'D'}}};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm_41::Design()
{
    // The spec is built on the first call and kept, so every panel of one kind shares it.
    static const ConfigurationPanelSpec design = Make41();
    return design;
}

const ConfigurationPanelSpec &TestForm_42::Design()
{
    static const ConfigurationPanelSpec design = Make42();
    return design;
}

const ConfigurationPanelSpec &TestForm_43::Design()
{
    static const ConfigurationPanelSpec design = Make43();
    return design;
}
