// The transfer-switch panel on USB and HTTP: the frames and paths each model token gives, what
// an activation sends (only to the switches the box has, only states the box reported), and a
// switch's toggle.
#include "MTSForm.h"
#include "CheckBoxControl.h"
#include "Colors.h"
#include "MultiThrowFixture.h"
#include "MultiThrowRows.h"
#include "TransferSwitchFigure.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QFrame>
#include <QImage>
#include <QLabel>

namespace {

using namespace paneltest;
using transferswitch::Paths;

// qobject_cast yields null when the opened panel is not an MTSForm, so every caller asserts on the
// result before using it.
MTSForm *Transfer(FreeControlPanel *panel)
{
    return qobject_cast<MTSForm *>(panel);
}

// "2" for J1-J2, "3" for J1-J3, one character per switch.
std::string PathsShown(const MTSForm *form)
{
    // All three figures are read even when the model has fewer switches, so a hidden switch still
    // adds its character; the expected strings in the tables always have three.
    std::string shown;
    for (int i = 0; i < 3; ++i)
        shown += form->Figure(i)->paths() == Paths::J1J2 ? '2' : '3';
    return shown;
}

// One opening of the transfer panel with the box reporting `word`, and what it should then show.
struct DrawingCase {
    const char *name;
    PanelKind panel;
    // Bit i is switch i's state (bit 0 is A); a set bit is State 2.
    uint8_t word;
    const char *paths; // per switch A, B, C
    bool frameB;
    bool frameC;
    const char *note;
};

// clang-format off
const DrawingCase kDrawings[] = {
    {"TwoSwitches26", {WindowNames::kMTSForm, 3, "VK-2MTS-26"}, 0b000, "222", true, false, " Switches A,B move independently."},
    {"TwoSwitches26State2", {WindowNames::kMTSForm, 3, "VK-2MTS-26"}, 0b011, "332", true, false, " Switches A,B move independently."},
    {"TwoSwitches18", {WindowNames::kMTSForm, 3, "VK-2MTS-18"}, 0b000, "333", true, false, " Switches A,B move independently."},
    {"TwoSwitches18BState2", {WindowNames::kMTSForm, 3, "VK-2MTS-18"}, 0b010, "323", true, false, " Switches A,B move independently."},
    {"ThreeSwitches50", {WindowNames::kMTSForm, 3, "VK-3MTS-50"}, 0b101, "323", true, true, " Switches A,B,C move independently."},
    {"ThreeSwitches18", {WindowNames::kMTSForm, 3, "VK-3MTS-18"}, 0b100, "332", true, true, " Switches A,B,C move independently."},
    {"OneSwitch18", {WindowNames::kMTSForm, 3, "VK-1MTS-18"}, 0b001, "233", false, false, ""},
};
// clang-format on

class TransferDrawing : public MultiThrowRoadTest,
                        public ::testing::WithParamInterface<MtRow<DrawingCase>> {};

// The same model-token rows run on each road, so the drawing must depend only on the token and the
// reported word. Read across the table, a "-18" token draws State 1 as J1-J3, and "-26" or "-50"
// draws it as J1-J2. For example, VK-2MTS-18 with 0b010 gives "323": B in State 2 flips to J1-J2.
TEST_P(TransferDrawing, ModelTokenDecidesFramesAndPaths)
{
    const auto &[road, c] = GetParam();
    boxsim::BoxState state = BoxFor(c.panel.model);
    state.stateWord = c.word;
    ASSERT_TRUE(open(road, QString::fromLatin1(c.panel.name), state));
    MTSForm *form = Transfer(panel());
    ASSERT_TRUE(form);
    EXPECT_EQ(PathsShown(form), c.paths);
    EXPECT_EQ(form->FrameSwitchB->isVisibleTo(form), c.frameB);
    EXPECT_EQ(form->FrameSwitchC->isVisibleTo(form), c.frameC);
    // The note label is shown exactly when switch B's frame is.
    EXPECT_EQ(form->Label25->isVisibleTo(form), c.frameB);
    if (c.frameB) {
        EXPECT_EQ(form->Label25->text().toStdString(), c.note);
    }
    for (int i = 0; i < 3; ++i) {
        // For example, 0b101 puts A and C in State 2 and B in State 1.
        const bool state2 = (c.word >> i) & 1;
        EXPECT_EQ(form->Check1[std::size_t(i)]->text().toStdString(), state2 ? "State 2" : "State 1")
            << "switch " << i;
    }
    std::string relays;
    // The relay string runs low bit first, so 0b011 is expected as "110".
    for (int i = 0; i < 3; ++i)
        relays += char('0' + ((c.word >> i) & 1));
    EXPECT_EQ(display().relays, relays);
}

// Each drawing row is paired with USB and with HTTP, giving one test per row and road.
INSTANTIATE_TEST_SUITE_P(Models, TransferDrawing,
                         ::testing::ValuesIn(MtRows(kDrawings, std::array{Road::Usb, Road::Http})),
                         MtRowName<DrawingCase>);

// ---- Where each switch's paths run ----------------------------------------------------------

struct CornerCase {
    const char *name;
    // The figure's position among the form's three, 0 for switch A.
    int index;
    const char *area; // the control the corners are given in: "" for the window
    QPoint topLeft;   // the path square's corners in that control, twips
    QPoint bottomRight;
};

// Switch A's figure sits on the window itself, while B and C sit inside their own frames at the
// same local corners.
const CornerCase kCorners[] = {
    {"SwitchA", 0, "", {1560, 3255}, {2370, 3905}},
    {"SwitchB", 1, "FrameSwitchB", {1200, 1695}, {2010, 2345}},
    {"SwitchC", 2, "FrameSwitchC", {1200, 1695}, {2010, 2345}},
};

// The points are compared as "x,y" text so that a mismatch prints both coordinates.
std::string Text(QPoint point)
{
    return std::to_string(point.x()) + "," + std::to_string(point.y());
}

class TransferCorners : public MultiThrowRoadTest, public ::testing::WithParamInterface<CornerCase> {};

// The first line starts at the square's top-left corner, the second ends at its bottom-right one,
// in either position; the window's picture shows the red paths there.
TEST_P(TransferCorners, PathsRunBetweenTheDesignedCorners)
{
    // VK-3MTS-26 shows all three frames and draws State 1 as J1-J2, which the path assertion below
    // relies on.
    const CornerCase &c = GetParam();
    boxsim::BoxState state = BoxFor("VK-3MTS-26");
    ASSERT_TRUE(open(Road::Usb, QString::fromLatin1(WindowNames::kMTSForm), state));
    MTSForm *form = Transfer(panel());
    ASSERT_TRUE(form);
    // An empty area name is detected by its first character and means the window.
    QWidget *area = *c.area ? form->findChild<QWidget *>(QString::fromLatin1(c.area)) : form;
    ASSERT_TRUE(area) << c.area;
    TransferSwitchFigure *figure = form->Figure(c.index);
    // The figure's geometry is taken in its parent's coordinates, so its parent must be the area
    // whose corners the row gives.
    ASSERT_EQ(figure->parentWidget(), area);

    // The first pass checks State 1. The second clicks once to reach State 2, and the corners must
    // stay the same.
    for (const bool state2 : {false, true}) {
        if (state2)
            clickRelay(c.index);
        ASSERT_EQ(figure->paths(), state2 ? Paths::J1J3 : Paths::J1J2) << c.name;
        // The figure's top-left is converted from pixels to twips, so that adding the lines' twip
        // points gives corners in the area's twips.
        const QPointF figureAt = QPointF(figure->geometry().topLeft()) * kTwipsPerPixel;
        const transferswitch::Lines lines = figure->lines();
        EXPECT_EQ(Text((figureAt + lines.first.p1()).toPoint()), Text(c.topLeft))
            << c.name << (state2 ? " State 2" : "");
        EXPECT_EQ(Text((figureAt + lines.second.p2()).toPoint()), Text(c.bottomRight))
            << c.name << (state2 ? " State 2" : "");

        // The middle of each path line, read from the window's picture.
        const QImage picture = form->grab().toImage();
        for (const QLineF &line : {lines.first, lines.second}) {
            // The line's middle is converted back to pixels in the area. It is then mapped into
            // the window, because the picture grabbed is the whole form.
            const QPointF middle = (figureAt + line.center()) / kTwipsPerPixel;
            const QPoint inWindow = area->mapTo(form, middle.toPoint());
            EXPECT_EQ(QColor(picture.pixel(inWindow)), Colors::Red)
                << c.name << (state2 ? " State 2" : "") << ": no path at " << inWindow.x() << ","
                << inWindow.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, TransferCorners, ::testing::ValuesIn(kCorners),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- What an activation sends ------------------------------------------------------------------

struct ActivationCase {
    const char *name;
    PanelKind panel;
    uint8_t word;
    Tokens sent;
};

// Only the switches the model has are sent. For example, VK-1MTS-18 with 0b111 sends just "A=1",
// and VK-2MTS-26 with 0b110 ignores bit 2.
const ActivationCase kActivations[] = {
    {"OneSwitch", {WindowNames::kMTSForm, 3, "VK-1MTS-18"}, 0b111, {"A=1"}},
    {"TwoSwitches", {WindowNames::kMTSForm, 3, "VK-2MTS-26"}, 0b110, {"A=0", "B=1"}},
    {"ThreeSwitches", {WindowNames::kMTSForm, 3, "VK-3MTS-40"}, 0b101, {"A=1", "B=0", "C=1"}},
};

class TransferActivation : public MultiThrowRoadTest,
                           public ::testing::WithParamInterface<MtRow<ActivationCase>> {};

// Activation sends each present switch the state the box itself reported, so the box's word must
// come out unchanged.
TEST_P(TransferActivation, SendsTheStatesToTheSwitchesTheBoxHas)
{
    const auto &[road, c] = GetParam();
    boxsim::BoxState state = BoxFor(c.panel.model);
    state.stateWord = c.word;
    ASSERT_TRUE(open(road, QString::fromLatin1(c.panel.name), state));
    panel()->RunActivate();
    settle();
    EXPECT_EQ(commands(), c.sent);
    EXPECT_EQ(box().snapshot().stateWord, c.word) << "the box keeps its states";
}

INSTANTIATE_TEST_SUITE_P(Models, TransferActivation,
                         ::testing::ValuesIn(MtRows(kActivations, std::array{Road::Usb, Road::Http})),
                         MtRowName<ActivationCase>);

// Only the USB box reports its 24 V supply: a read without it confirms no state.
class TransferActivationWithoutSupply : public TransferActivation {};

TEST_P(TransferActivationWithoutSupply, SendsNothing)
{
    const auto &[road, c] = GetParam();
    boxsim::BoxState state = BoxFor(c.panel.model);
    state.stateWord = c.word;
    ASSERT_TRUE(open(road, QString::fromLatin1(c.panel.name), state));
    // The box loses its supply and clears its word only after the panel has opened, so the read
    // made by activation is the one that sees no supply.
    changeBox([](boxsim::BoxState &s) {
        s.supply24V = 0;
        s.stateWord = 0;
    });
    panel()->RunActivate();
    settle();
    EXPECT_EQ(commands(), Tokens{});
    EXPECT_EQ(display().supply, "OFF");
}

// Only the USB road is run, because only that box reports its supply.
INSTANTIATE_TEST_SUITE_P(Models, TransferActivationWithoutSupply,
                         ::testing::ValuesIn(MtRows(kActivations, std::array{Road::Usb})),
                         MtRowName<ActivationCase>);

// ---- A switch's toggle -------------------------------------------------------------------------

class TransferToggle : public MultiThrowRoadTest, public ::testing::WithParamInterface<Road> {};

// VK-2MTS-18 draws State 2 as J1-J2, so clicking B once turns "333" into "323". The demonstration
// sends nothing, while the boxes get "B=1". The second click moves B back, and only the drawing is
// checked after it.
TEST_P(TransferToggle, SendsTheSwitchAndFlipsItsPaths)
{
    const Road road = GetParam();
    ASSERT_TRUE(open(road, QString::fromLatin1(WindowNames::kMTSForm), BoxFor("VK-2MTS-18")));
    MTSForm *form = Transfer(panel());
    ASSERT_TRUE(form);
    clickRelay(1);
    EXPECT_EQ(commands(), road == Road::Demo ? Tokens{} : Tokens{"B=1"});
    EXPECT_EQ(PathsShown(form), "323");
    EXPECT_EQ(display().relays, "010");
    clickRelay(1);
    EXPECT_EQ(PathsShown(form), "333");
    if (road == Road::Demo) {
        // The counter caption is checked after one poll tick, which is when the demonstration
        // shows it.
        tick();
        EXPECT_EQ(display().counters.at(1), "10,000,002") << "a demonstration counts the move into State 2";
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, TransferToggle, ::testing::Values(Road::Usb, Road::Http, Road::Demo),
                         [](const auto &info) { return std::string(RoadName(info.param)); });

} // namespace
