/*
 * Builds the eight-relay free-control window and routes its nine configuration buttons to other
 * windows. The constructor passes eight-relay quirks to FreeControlPanel, aliases the shared
 * widgets under their design names, and lays everything out once. Load and activation then check
 * the model name and, for one model, swap the frames of B with C and of F with G a single time. A
 * button click looks up kConfigurations by index and hands the box to the window it finds.
 */
#include "TestForm_8.h"

#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "Colors.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kDesignWidthTwips = 17400;
constexpr int kDesignHeightTwips = 11400;
constexpr int kRelayWidthTwips = 3300;
constexpr int kRelayHeightTwips = 3500;

struct ConfigurationButton {
    const char *name;
    const char *caption; // "&&" shows as one "&"
    const char *window;
};
// Index order is button order, from DiagramA at 0 to DiagramI at 8; ConfigurationWindow and
// Diagram_Click take the same index.
const ConfigurationButton kConfigurations[] = {
    {"DiagramA", "Use as SP8T &&  SPDT Switches", WindowNames::kTestForm8_82},
    {"DiagramB", "Use as SP6T && SP4T Switches", WindowNames::kTestForm8_6_4},
    {"DiagramC", "Use as SP5T && Transfer Switches", WindowNames::kTestForm8_5_and_trans},
    {"DiagramD", "Use as Dual  2 x 4 Switches", WindowNames::kTestForm8_4dual},
    {"DiagramE", "Use as 2 x 8 Switch", WindowNames::kTestForm8_82_dual},
    {"DiagramF", "Use as SP9T Switch", WindowNames::kTestForm8_9},
    {"DiagramG", "Use as SP7T && SP3T Switches", WindowNames::kTestForm8_7_3},
    {"DiagramH", "Use as  2 x 6  && SP3T Switches", WindowNames::kTestForm8_dual6_3},
    {"DiagramI", "Use as Dual Transfer Switches", WindowNames::kTestForm8_DualTransfer},
};

PanelQuirks EightRelayQuirks()
{
    PanelQuirks quirks;
    quirks.relayCount = 8;
    quirks.boxKindCode = 8;
    quirks.stopPollOnOperatorClose = true;
    // The pairs are relay indices counted from A at 0, so 1 is B, 7 is H and 2 is C.
    quirks.demoCounters = {
        8, {{1, TestForm_8::kDemoCountB}, {7, TestForm_8::kDemoCountH}, {2, TestForm_8::kDemoCountC}}};
    quirks.ethernetConfigModels = {{}, "VK", {}};
    quirks.addressAtDesign = "1";
    quirks.names.modelLabel = "ModelName";
    quirks.names.serialLabel = "SN";
    quirks.names.addressFrame = "AddressFrame";
    quirks.names.addressText = "AddressTextbox";
    quirks.names.addressButton = "SetAddressButton";
    quirks.names.sequenceButton = "SeqButton";
    return quirks;
}
} // namespace

TestForm_8::TestForm_8() : FreeControlPanel(EightRelayQuirks())
{
    // The aliases must be set before buildLayout runs, because it places SeqButton.
    ModelName = ModelLabel;
    SN = SerialLabel;
    SeqButton = SequenceButton;
    SetModelText(QString::fromLatin1(kDesignModel));
    SetSerialText(QStringLiteral("Not Exist"));
    buildLayout();
}

const char *TestForm_8::ConfigurationWindow(int button)
{
    // An index below 0, or of 9 and up, yields nullptr, and Diagram_Click then opens nothing.
    if (button < 0 || button >= int(std::size(kConfigurations)))
        return nullptr;
    return kConfigurations[button].window;
}

void TestForm_8::Form_Load()
{
    if (StandardLoad())
        crossRowsForModel();
}

// The USB and demonstration roads show the model name at activation, so the rows are looked at
// again then (once per load).
void TestForm_8::Form_Activate()
{
    if (StandardActivate())
        crossRowsForModel();
}

void TestForm_8::crossRowsForModel()
{
    // The flag stops a second pass, from load and then activation, from swapping the frames back
    // again.
    if (rowsCrossed_ || ModelName->text() != QLatin1String(kCrossedRowsModel))
        return;
    rowsCrossed_ = true;
    // Both positions are read before any move, since the first move of each pair overwrites a
    // place that the second move needs.
    const QPoint b = FrameB->pos(), f = FrameF->pos();
    FrameB->move(FrameC->pos());
    FrameC->move(b);
    FrameF->move(FrameG->pos());
    FrameG->move(f);
}

void TestForm_8::buildLayout()
{
    setFixedSize(TwipsSize(kDesignWidthTwips, kDesignHeightTwips));
    PlaceChromeRow(QStringLiteral("Main Control Screen"), {4200, 4200, 4200}, {9000, 700});
    PSFrame->hide();
    buildRelays();
    Place(AddLabel("Label22", QStringLiteral("Note:")), 300, 10900, 600, 300);
    Place(AddLabel("Label25", QStringLiteral(" Switches A,B,C,D,E,F,G,H move independently.")), 900, 10900,
          6000, 300);

    PlaceIdentityColumn(13000, 300);
    buildConfigurationButtons();
    Place(SeqButton, 13000, 10300, 4200, 450);
}

// Two rows of four: A, B, E, F above; C, D, G, H below. B, C, F and G sit in frames of their own
// (check box, drawing and counter) so that a model with crossed rows can move them as a whole.
void TestForm_8::buildRelays()
{
    // The table is in relay order A to H, so it must hold relayCount() entries; it has eight,
    // matching the relayCount of 8 set in the quirks. For F, column 3 gives left 200 + 3 × 3300 =
    // 10100, at top 1650.
    const int rowTop[] = {1650, 5700};
    const struct {
        int column;
        int row;
        QWidget **frame;
        const char *frameName;
    } relays[] = {{0, 0, nullptr, nullptr},  {1, 0, &FrameB, "FrameB"}, {0, 1, &FrameC, "FrameC"},
                  {1, 1, nullptr, nullptr},  {2, 0, nullptr, nullptr},  {3, 0, &FrameF, "FrameF"},
                  {2, 1, &FrameG, "FrameG"}, {3, 1, nullptr, nullptr}};
    for (int i = 0; i < relayCount(); ++i) {
        const auto &r = relays[i];
        int left = 200 + r.column * kRelayWidthTwips;
        int top = rowTop[r.row];
        if (r.frame) {
            QWidget *frame = new QWidget(this);
            frame->setObjectName(QString::fromLatin1(r.frameName));
            Place(frame, left, top, kRelayWidthTwips, kRelayHeightTwips + 400);
            Check1[i]->setParent(frame);
            Relay[i]->setParent(frame);
            LabelCS[i]->setParent(frame);
            *r.frame = frame;
            // Inside a frame the children are placed from the frame's own corner, so the offsets
            // below are applied to 0, 0.
            left = 0;
            top = 0;
        }
        Place(Check1[i], left + 600, top, 1700, 420);
        Place(Relay[i], left, top + 510, RelayFigure::kWidthTwips, RelayFigure::kHeightTwips);
        Place(LabelCS[i], left + 150, top + 2950, 2400, 330);
    }
}

void TestForm_8::buildConfigurationButtons()
{
    std::vector<UseAsButton> entries;
    for (const ConfigurationButton &b : kConfigurations)
        entries.push_back({b.name, b.caption});
    const ConfigurationFrame made = AddConfigurationFrame("Frame2", entries, 200);
    Frame2 = made.frame;
    // Each button's index is captured by value, so its click passes its own position to
    // Diagram_Click through BoxAction.
    for (int i = 0; i < int(entries.size()); ++i) {
        Diagram[std::size_t(i)] = made.buttons[std::size_t(i)];
        connect(Diagram[std::size_t(i)], &QPushButton::clicked, this,
                BoxAction([this, i] { Diagram_Click(i); }));
    }
    Place(Frame2, 13000, 4900, 4200, ConfigurationFrameHeight(int(entries.size())));
}

void TestForm_8::Diagram_Click(int button)
{
    if (const char *window = ConfigurationWindow(button))
        HandOffTo(QString::fromLatin1(window));
}
