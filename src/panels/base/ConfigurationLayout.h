#pragma once
#include "ChoiceTable.h"
#include "ConfigurationPolicy.h"

#include <QColor>
#include <QPoint>
#include <optional>
#include <vector>

// Where a configuration panel's controls sit, in twips, and the names they carry (tests and
// other windows find them by name; control arrays are "Name_index").
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TextSpec {
    const char *name = nullptr;
    const char *text = "";
    TwipsBox box;
};

// A rectangle drawn around a group of figures; a title may sit on its top edge (the title is
// painted over the line).
struct OutlineSpec {
    const char *name = nullptr;
    TwipsBox box;
    int borderPixels = 1;
    QColor color;
};

// One relay figure: its outer rectangle's corner and the names of its caption and state label.
struct FigureSpec {
    char relay = 'A';
    int left = 0;
    int top = 0;
    const char *captionName = nullptr;
    const char *stateLabelName = nullptr;
};

// A drawn cable between two relay ports: straight segments through `points`.
struct CableSpec {
    int id = 0;
    RelayPort from;
    RelayPort to;
    std::vector<QPoint> points;
};

// "IN" (green, never recoloured) or an output label ("OUT1") under a relay port.
//
// A switch with two inputs in one group (the transfer switch) colours its labels by path instead:
// its buttons mark no output label. Each input label that names its `port` keeps its own
// `pathColor`, and an output label that names its `port` takes the colour of the input whose live
// path comes out there (the button-text colour when none does).
struct TerminalSpec {
    const char *name = nullptr;
    const char *text = "";
    int left = 0;
    int top = 0;
    bool input = false;
    std::optional<RelayPort> port = std::nullopt;
    QColor pathColor = QColor(); // inputs coloured by path
};

// The frame of a button group and its buttons (one per row of the group's choice table).
struct GroupSpec {
    const char *frameName = nullptr;
    const char *caption = "";
    TwipsBox frame;
    const char *buttonArray = "Command1";
    int firstIndex = 0; // the array index of the group's first button
    int buttonLeft = 360;
    std::vector<int> buttonTops;
    int buttonWidth = 2175;
    int buttonHeight = 435; // a taller button wraps its caption onto more lines
};

// An input option ("IN1") of a button group, in its group's frame (the box is within the frame).
struct OptionSpec {
    const char *name = nullptr; // "Option1_0", "Option2"
    const char *caption = "";
    TwipsBox box;
};

// A master check box over its frame; its members are hidden check boxes (array Check1).
struct MasterSpec {
    const char *frameName = nullptr;
    const char *caption = "";
    TwipsBox frame;
    TwipsBox box;
    int boxIndex = 0;               // Check1(boxIndex)
    std::vector<int> memberIndexes; // Check1 index of each member, in the table's member order
    double fontPoints = 9.75;
    // The caption's colour until the first choice recolours it; none: the at-rest colour.
    QColor designTextColor = QColor();
};

// Path labels are 375 high; their text is centred in their width. One 495 wide whose left edge
// stands 120 twips left of a connector block (255 wide) centres its text under that connector.
inline constexpr int kPathLabelHeight = 375;
inline constexpr int kConnectorPathLabelWidth = 495;
inline constexpr int kWidePathLabelWidth = 855;

struct ConfigurationLayout {
    const char *modelCaptionName = "Label13"; // "Model Name:"
    const char *serialCaptionName = "Label7"; // "Serial Number:"
    const char *modelLabelName = "Label6";
    const char *serialLabelName = "Label8";
    const char *designModel = "";
    TwipsBox modelCaption;
    TwipsBox modelLabel;
    TwipsBox serialCaption;
    TwipsBox serialLabel;
    std::vector<OutlineSpec> outlines; // under the titles and the figures
    std::vector<TextSpec> titles;      // yellow on dark blue
    TextSpec note;                     // the rule under "Note:"
    const char *noteHeadingName = "Label22";
    QPoint supplyFrame;
    QPoint alarm;
    TextSpec back; // "Back to Main  ('Free-Control')"; no name: the panel has no way back
    std::optional<QPoint> legend;
    std::vector<FigureSpec> figures;
    std::vector<CableSpec> cables;
    std::vector<TerminalSpec> terminals;
    int terminalWidth = kWidePathLabelWidth;
    std::vector<GroupSpec> groups;   // one per ChoiceTable group, in order
    std::vector<MasterSpec> masters; // one per ChoiceTable master, in order
    std::vector<OptionSpec> options; // one per ChoiceTable option, in order
};

// Everything that makes one configuration panel: its frame policy, its layout and its choices.
struct ConfigurationPanelSpec {
    const char *name = nullptr; // the registry name ("C_IN")
    ConfigurationFramePolicy policy;
    ConfigurationLayout layout;
    ChoiceTable choices;
};

inline constexpr char kBackToMainCaption[] = "Back to Main  ('Free-Control')";
