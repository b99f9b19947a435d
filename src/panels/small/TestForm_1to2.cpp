/*
 * Draws and drives the WJ-511 one-to-two assembly on ConfigurationPanel, from a spec built once. A
 * single check box submits toggle 0 to the panel's engine. The engine's state comes back through
 * ShowToggle, which recolours the captions and asks for a repaint. paintEvent then draws the
 * signal path from the same state through PartColor.
 */
#include "TestForm_1to2.h"

#include "CheckBoxControl.h"
#include "ClickableLabel.h"
#include "Colors.h"
#include "PanelContract.h"
#include "ReentryGuard.h"
#include "Twips.h"
#include "WidgetKit.h"
#include "WindowNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <optional>

namespace {
// The check box shows one caption or the other, following the toggle's state.
constexpr char kOut1Caption[] = "S Port -> Out 1";
constexpr char kOut2Caption[] = "S Port -> Out 2";

// The parts of the drawing that change colour with the path.
enum class Part { Fixed, Input, Upper, Lower, UpperArm, LowerArm };

// A line of the drawing, in twips, tagged with the part whose colour it takes.
struct Segment {
    Part part;
    QLine line;
};

// Coordinates are in twips. paintEvent scales the painter, so they are drawn as they stand.
const Segment kSegments[] = {
    // The frame of the drawing.
    {Part::Fixed, {240, 3240, 5640, 3240}},
    {Part::Fixed, {240, 3240, 240, 7080}},
    {Part::Fixed, {240, 7080, 5640, 7080}},
    {Part::Fixed, {5640, 3240, 5640, 7080}},
    // The triangle at the input.
    {Part::Fixed, {955, 4000, 955, 6000}},
    {Part::Fixed, {955, 4000, 2400, 5000}},
    {Part::Fixed, {955, 6000, 2400, 5000}},
    // The input path from the S port.
    {Part::Input, {555, 6480, 5640, 6480}},
    {Part::Input, {555, 4995, 555, 6480}},
    {Part::Input, {955, 4995, 555, 4995}},
    {Part::Input, {2400, 4995, 3060, 4995}},
    {Part::Input, {5760, 6360, 5640, 6480}},
    {Part::Input, {5640, 6480, 5760, 6600}},
    // The branch to "Out 1".
    {Part::Upper, {3120, 4980, 3615, 4680}},
    {Part::Upper, {3600, 4680, 3960, 4680}},
    {Part::UpperArm, {3960, 4680, 4200, 4440}},
    {Part::Upper, {4200, 4440, 4680, 4440}},
    {Part::Upper, {4680, 4440, 5640, 4440}},
    {Part::Upper, {5760, 4320, 5640, 4440}},
    {Part::Upper, {5640, 4440, 5760, 4560}},
    // The branch to "Out 2".
    {Part::Lower, {3120, 4980, 3600, 5280}},
    {Part::Lower, {3600, 5280, 3960, 5280}},
    {Part::LowerArm, {3960, 5280, 4200, 5040}},
    {Part::Lower, {4200, 5040, 4680, 5040}},
    {Part::Lower, {4680, 5040, 5640, 5040}},
    {Part::Lower, {5760, 4920, 5640, 5040}},
    {Part::Lower, {5640, 5040, 5760, 5160}},
};

// A junction dot in twips, drawn as a 255 by 135 twip ellipse whose top-left is at `at`.
struct Dot {
    Part part;
    QPoint at;
};
const Dot kDots[] = {
    {Part::Upper, {3000, 4920}}, {Part::Upper, {3480, 4620}}, {Part::Upper, {3840, 4620}},
    {Part::Upper, {4080, 4365}}, {Part::Upper, {4560, 4365}}, {Part::Lower, {3480, 5205}},
    {Part::Lower, {3840, 5205}}, {Part::Lower, {4080, 4965}}, {Part::Lower, {4560, 4965}},
};

// The colour of a part, or none when it is not drawn.
std::optional<QColor> PartColor(Part part, bool out2)
{
    // With out2 false, the input and upper branch are blue, the lower branch is black, the upper
    // arm is blue and the lower arm is not drawn, so a blue path runs to Out 1. With out2 true,
    // the input, lower branch and lower arm are red, the upper branch is black and the upper arm
    // is not drawn.
    switch (part) {
    case Part::Fixed:
        return Colors::Black;
    case Part::Input:
        return out2 ? Colors::Red : Colors::Blue;
    case Part::Upper:
        return out2 ? Colors::Black : Colors::Blue;
    case Part::Lower:
        return out2 ? Colors::Red : Colors::Black;
    case Part::UpperArm:
        return out2 ? std::nullopt : std::optional<QColor>(Colors::Blue);
    case Part::LowerArm:
        return out2 ? std::optional<QColor>(Colors::Red) : std::nullopt;
    }
    // Reached only by a value outside the listed parts.
    return std::nullopt;
}

// Sets both label text and button text colours, so the helper works for labels and for buttons.
void SetTextColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

ConfigurationPanelSpec MakeSpec()
{
    ConfigurationPanelSpec design;
    design.name = TestForm_1to2::kName;
    ConfigurationFramePolicy &policy = design.policy;
    policy.parent = nullptr;
    policy.widthTwips = 10365;
    policy.heightTwips = 9375;
    // The policy gives this panel no parent window, no identity read at activation, no initial
    // choice and no heat alarm.
    policy.reset = LoadReset::None; // the load neither reads nor resets the relay
    policy.identityAtLoad = IdentitySource::UsbWhenConnected;
    policy.identityAtActivation = IdentitySource::None;
    policy.hideTerminationsFor4050 = false;
    policy.initialMoment = InitialChoiceMoment::None;
    policy.supplyFirmware = FirmwareSource::UsbFirmware;
    policy.poll = PollKind::Standard;
    policy.heatAlarm = false;

    ConfigurationLayout &layout = design.layout;
    layout.modelCaptionName = "Label19";
    layout.serialCaptionName = "Label18";
    layout.modelLabelName = "ModelName";
    layout.serialLabelName = "SN";
    layout.designModel = "WJ-511";
    layout.modelCaption = {6360, 0, 2000, 255};
    layout.modelLabel = {6360, 240, 3735, 375};
    layout.serialCaption = {6360, 720, 2000, 255};
    layout.serialLabel = {6360, 960, 3735, 375};
    layout.titles = {{"Label12", "Main Control Screen", {2040, 2040, 3975, 495}}};
    layout.supplyFrame = {240, 240};

    // One relay, A, and one toggle entry describe the panel's state to the engine.
    design.choices.relays = {'A'};
    design.choices.toggles = {{0, 1}};
    return design;
}
} // namespace

const ConfigurationPanelSpec &TestForm_1to2::Design()
{
    // Built once, on the first call, and shared by every instance.
    static const ConfigurationPanelSpec design = MakeSpec();
    return design;
}

TestForm_1to2::TestForm_1to2() : ConfigurationPanel(Design())
{
    buildControls();
    // Starts the display on Out 1 before the engine reports a state.
    ShowToggle(0, false);
}

void TestForm_1to2::buildControls()
{
    auto *frame = new QGroupBox(QStringLiteral("Connection"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Place(frame, {6360, 2280, 3735, 975});
    Check1_0 = new CheckBoxControl(QString::fromLatin1(kOut1Caption), this);
    Check1_0->setObjectName(QStringLiteral("Check1_0"));
    Check1_0->setGraphical(true);
    Check1_0->setFont(DesignFont(9.75, FontStyle::Bold));
    Check1_0->setBackColor(Colors::White);
    Place(Check1_0, {6600, 2640, 3255, 495});
    // While ShowToggle is updating the check box, showing_ is set and a Click is ignored, so only
    // an operator's click submits a toggle.
    connect(Check1_0, &CheckBoxControl::Click, this, [this] {
        if (!showing_)
            RunBoxActionOfForm([this] { ToggleOutput(); });
    });

    LabelFW = new ClickableLabel(QStringLiteral("(fw)"), this);
    LabelFW->setObjectName(QStringLiteral("LabelFW"));
    LabelFW->setToolTip(QStringLiteral("Firmware - Update"));
    SetTextColor(LabelFW, Colors::DarkRed);
    Place(LabelFW, {9480, 720, 495, 255});
    connect(LabelFW, &ClickableLabel::Click, this, BoxAction([this] { LabelFW_Click(); }));

    AddressFrame = new QGroupBox(QStringLiteral("Address (1 to 255):"), this);
    AddressFrame->setObjectName(QStringLiteral("AddressFrame"));
    Place(AddressFrame, {6360, 1440, 3735, 735});
    AddressTextbox = MakeTextBox(AddressFrame, QStringLiteral("AddressTextbox"), QStringLiteral("1"),
                                 TwipsRect(480, 240, 1215, 375));
    // Three characters hold the range 1 to 255 shown in the frame's caption.
    AddressTextbox->setMaxLength(3);
    AddressTextbox->setAlignment(Qt::AlignCenter);
    SetAddressButton = MakeButton(AddressFrame, QStringLiteral("SetAddressButton"), QStringLiteral("Set"),
                                  TwipsRect(2040, 240, 1215, 375));

    const QFont ports = DesignFont(12, FontStyle::Bold);
    for (const TextSpec &text : {TextSpec{"Label1", "Out 1", {5880, 4260, 855, 375}},
                                 TextSpec{"Label2", "Out 2", {5880, 4875, 855, 375}},
                                 TextSpec{"Label3", "S Port", {5880, 6315, 855, 375}}})
        AddText(text)->setFont(ports);
}

bool TestForm_1to2::Out2Selected() const
{
    // The engine's toggle 0 being on means the path goes to Out 2.
    return engine().toggleOn(0);
}

void TestForm_1to2::ToggleOutput()
{
    // The engine submits the toggle to the box and reports the new state back through ShowToggle.
    engine().Submit(Choice::Toggle(0));
}

void TestForm_1to2::LabelFW_Click()
{
    OpenFromPanel(this, QString::fromLatin1(WindowNames::kFirmware));
}

void TestForm_1to2::ShowToggle(int, bool on)
{
    if (!Check1_0)
        return; // the frame's first drawing, before the controls exist
    // showing_ stays set until the guard leaves scope at the end of this method.
    const ReentryGuard guard(showing_);
    Check1_0->setTicked(on);
    Check1_0->setText(QString::fromLatin1(on ? kOut2Caption : kOut1Caption));
    Check1_0->setForeColor(on ? Colors::Red : Colors::Blue);
    // The port labels follow the same colours as the drawing: the lit output and S Port take the
    // path colour and the other output goes black.
    SetTextColor(label("Label1"), on ? Colors::Black : Colors::Blue);
    SetTextColor(label("Label2"), on ? Colors::Red : Colors::Black);
    SetTextColor(label("Label3"), on ? Colors::Red : Colors::Blue);
    // update() schedules the repaint that redraws the path for the new state.
    update();
}

void TestForm_1to2::paintEvent(QPaintEvent *event)
{
    // The base panel paints first, so the drawing lies over it.
    ConfigurationPanel::paintEvent(event);
    const bool out2 = Out2Selected();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by 1/kTwipsPerPixel lets every coordinate below stay in twips.
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    p.setPen(QPen(Colors::Grey, 30));
    p.drawRect(3120, 4200, 1575, 1575);
    // Parts for which PartColor returns no colour are skipped, which hides the unused arm.
    for (const Segment &segment : kSegments)
        if (const auto color = PartColor(segment.part, out2)) {
            p.setPen(QPen(*color, 30));
            p.drawLine(segment.line);
        }
    for (const Dot &dot : kDots) {
        // Dots are only Upper or Lower, and both always have a colour, so the dereference always
        // has a value.
        const QColor color = *PartColor(dot.part, out2);
        p.setPen(color);
        p.setBrush(color);
        p.drawEllipse(QRect(dot.at, QSize(255, 135)));
    }
}
