// What the configuration panels draw, read back from their pictures: the path labels centred
// under their connectors, the type labels between the columns of drawings clear of the supply
// frame, the back colours given to buttons and titles shown as they are, the identity labels on
// their gradient; and the master check boxes' captions in their own size and colour.
#include "CheckBoxControl.h"
#include "Colors.h"
#include "ConfigRelayFigure.h"
#include "ConfigurationRoadFixture.h"
#include "IdentityLabels.h"
#include "PathColors.h"
#include "PowerSupplyFrame.h"
#include "StateColors.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace paneltest;

// The back colour that IsInk measures every pixel against; every test that reads a picture depends
// on this colour.
const QColor kWindowBack = ColorFromBgr(0xE0E0E0);

// Makes text usable as a gtest parameter name by turning each character that is not a letter or
// digit into an underscore, so "a-b c" becomes "a_b_c". The cast to unsigned char keeps isalnum
// defined for bytes above 127.
std::string TestName(std::string name)
{
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Names a row by its panel and then its control. The kAalone_B_IN and kC_IN rows of kPathLabels
// both use "Label2_12", so the panel part is what keeps their names apart.
template <class Row> std::string RowName(const ::testing::TestParamInfo<Row> &info)
{
    return TestName(std::string(info.param.panel) + "_" + info.param.control);
}

// A pixel that is drawn, not the window's back colour showing through.
bool IsInk(const QColor &pixel)
{
    // A pixel counts as ink only when at least one channel differs from the back colour by more
    // than 48. For example, (0xE0, 0xE0, 0x90) differs by 80 in blue and counts as ink, while
    // faint edge pixels close to the grey do not.
    constexpr int kThreshold = 48;
    return std::abs(pixel.red() - kWindowBack.red()) > kThreshold ||
           std::abs(pixel.green() - kWindowBack.green()) > kThreshold ||
           std::abs(pixel.blue() - kWindowBack.blue()) > kThreshold;
}

// The horizontal middle of what is drawn in `area`, over the middle half of its rows (a cable
// may run along a label's lower edge).
std::optional<double> InkMiddle(const QImage &picture, const QRect &area)
{
    std::optional<int> left;
    std::optional<int> right;
    // Only the middle half of the rows is scanned. For an area with top 100 and height 20, that is
    // rows 105 to 114, because the bottom is 119 and 119 minus 5 is 114.
    for (int y = area.top() + area.height() / 4; y <= area.bottom() - area.height() / 4; ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInk(picture.pixelColor(x, y))) {
                // value_or starts each bound at the first ink pixel found, so neither min nor max
                // ever reads an empty optional.
                left = std::min(left.value_or(x), x);
                right = std::max(right.value_or(x), x);
            }
    // When no ink is found in the scanned rows, the caller gets nullopt and reports that the label
    // shows nothing.
    if (!left)
        return std::nullopt;
    // Each pixel is treated as a unit cell. Ink from x 10 to x 19 gives (10 + 19 + 1) / 2 = 15.0,
    // the border between the two middle pixels.
    return (*left + *right + 1) / 2.0;
}

// The horizontal middle of the drawn run on `at`'s row that holds `at`.
double RunMiddle(const QImage &picture, QPoint at)
{
    // The caller must start on an ink pixel. The run grows left and right while the neighbours are
    // ink and stops at the picture's edges. Its middle uses the same cell convention as InkMiddle,
    // so the two results can be compared directly.
    int left = at.x();
    int right = at.x();
    while (left > 0 && IsInk(picture.pixelColor(left - 1, at.y())))
        --left;
    while (right + 1 < picture.width() && IsInk(picture.pixelColor(right + 1, at.y())))
        ++right;
    return (left + right + 1) / 2.0;
}

// Turns a port kind into its connector's x offset in twips inside a ConfigRelayFigure. The final 0
// is reached only for a value outside the three listed kinds.
int ConnectorX(RelayPortKind port)
{
    switch (port) {
    case RelayPortKind::One:
        return ConfigRelayFigure::kPort1X;
    case RelayPortKind::Com:
        return ConfigRelayFigure::kComX;
    case RelayPortKind::Two:
        return ConfigRelayFigure::kPort2X;
    }
    return 0;
}

// ---- Path labels under their connectors ---------------------------------------------------------

struct PathLabelRow {
    const char *panel;
    // The object name that config()->label looks up.
    const char *control; // the path label
    // Gives both the relay, which selects the figure, and the kind, which selects the connector's
    // x through ConnectorX.
    RelayPort port;      // the connector it stands under
    // A row that leaves this out expects the text's middle directly under the connector's middle.
    // The value is in twips and is turned into pixels with kTwipsPerPixel.
    int offsetTwips = 0; // where its text's middle stands from the connector's
};

// gtest finds this overload through argument-dependent lookup and prints the panel and control in
// place of the row's raw bytes.
void PrintTo(const PathLabelRow &row, std::ostream *out)
{
    *out << row.panel << ' ' << row.control;
}

// Three labels stand at design places half a connector left of their connectors' middles.
constexpr int kHalfConnectorLeft = -120;

// clang-format off
const PathLabelRow kPathLabels[] = {
    {WindowNames::kTestForm_2, "Label2_17", Com('B')},
    {WindowNames::kTestForm_2, "Label2_2", Throw1('A'), kHalfConnectorLeft},
    {WindowNames::kTestForm_2, "Label2_3", Throw2('A')},
    {WindowNames::kTestForm_2, "Label2_4", Throw2('B')},
    {WindowNames::kC_IN, "Label2_13", Com('C')},
    {WindowNames::kC_IN, "Label2_9", Throw1('A')},
    {WindowNames::kC_IN, "Label2_10", Throw2('A')},
    {WindowNames::kC_IN, "Label2_11", Throw1('B')},
    {WindowNames::kC_IN, "Label2_12", Throw2('B')},
    {WindowNames::kAalone_B_IN, "Label2_12", Com('A')},
    {WindowNames::kAalone_B_IN, "Label2_14", Throw1('A')},
    {WindowNames::kAalone_B_IN, "Label2_15", Throw2('A')},
    {WindowNames::kAalone_B_IN, "Label2_13", Com('C')},
    {WindowNames::kAalone_B_IN, "Label2_9", Throw1('C'), kHalfConnectorLeft},
    {WindowNames::kAalone_B_IN, "Label2_10", Throw1('B'), kHalfConnectorLeft},
    {WindowNames::kAalone_B_IN, "Label2_11", Throw2('B')},
    {WindowNames::kSp_1_5, "Label2_15", Com('C')},
    {WindowNames::kSp_1_5, "Label2_10", Throw1('D')},
    {WindowNames::kSp_1_5, "Label2_11", Throw2('D')},
    {WindowNames::kSp_1_5, "Label2_12", Throw2('A')},
    {WindowNames::kSp_1_5, "Label2_13", Throw1('B')},
    {WindowNames::kSp_1_5, "Label2_14", Throw2('B')},
    {WindowNames::kSp1_1_4, "Label2_15", Com('C')},
    {WindowNames::kSp1_1_4, "Label2_9", Throw1('A')},
    {WindowNames::kSp1_1_4, "Label2_10", Throw2('A')},
    {WindowNames::kSp1_1_4, "Label2_11", Throw1('B')},
    {WindowNames::kSp1_1_4, "Label2_12", Throw2('B')},
    {WindowNames::kSp1_1_4, "Label2_16", Com('D')},
    {WindowNames::kSp1_1_4, "Label2_13", Throw1('D')},
    {WindowNames::kSp1_1_4, "Label2_14", Throw2('D')},
};
// clang-format on

class PathLabel : public ConfigurationRoadTest, public ::testing::WithParamInterface<PathLabelRow> {};

TEST_P(PathLabel, StandsCentredUnderItsConnector)
{
    const PathLabelRow &row = GetParam();
    // Every case opens the panel on the demonstration road. The assertion ends the case if the
    // panel fails to open.
    ASSERT_TRUE(openConfiguration(Road::Demo, Config(row.panel)));
    // The whole configuration window is grabbed once. Both the label's and the figure's geometry
    // are then read as positions in this one picture.
    const QImage picture = config()->grab().toImage();
    QLabel *label = config()->label(row.control);
    ASSERT_TRUE(label) << row.control;
    // The label's geometry is the area searched, so the result is the middle of the text as drawn,
    // not the middle of the label's box.
    const std::optional<double> text = InkMiddle(picture, label->geometry());
    ASSERT_TRUE(text) << row.control << " (" << label->text().toStdString() << ") shows nothing";

    ConfigRelayFigure *figure = config()->figure(row.port.relay);
    ASSERT_TRUE(figure) << row.port.relay;
    // The connector's vertical middle inside the figure, in twips: 2400 + 375 / 2, which integer
    // division makes 2400 + 187 = 2587.
    constexpr int kConnectorMiddleY = 2400 + 375 / 2;
    const QPoint connector =
        figure->geometry().topLeft() + TwipsToPixels(ConnectorX(row.port.kind), kConnectorMiddleY);
    // Checking for ink here first makes sure RunMiddle starts inside the connector and does not
    // measure a stretch of back colour.
    ASSERT_TRUE(IsInk(picture.pixelColor(connector))) << "no connector drawn at " << connector.x();
    const double connectorMiddle = RunMiddle(picture, connector);
    // The offset is divided as a double, so a fractional pixel is kept. With -120 twips and 15
    // twips per pixel, the expected middle would move 8 pixels left.
    const double expected = connectorMiddle + double(row.offsetTwips) / kTwipsPerPixel;

    // The text may stand up to one pixel either side of where it is expected.
    EXPECT_LE(std::abs(*text - expected), 1.0)
        << row.panel << ' ' << row.control << " (" << label->text().toStdString()
        << "): its text centred at x " << *text << ", its connector's middle at x " << connectorMiddle
        << ", the text expected at x " << expected;
}

INSTANTIATE_TEST_SUITE_P(Panels, PathLabel, ::testing::ValuesIn(kPathLabels), RowName<PathLabelRow>);

// ---- Type labels between the columns, clear of the supply frame -------------------------------

struct TypeLabelRow {
    const char *panel;
    const char *control;
};

void PrintTo(const TypeLabelRow &row, std::ostream *out)
{
    *out << row.panel << ' ' << row.control;
}

const TypeLabelRow kTypeLabels[] = {
    {WindowNames::kTestForm_41, "Label21"}, {WindowNames::kTestForm_42, "Label14"},
    {WindowNames::kTestForm_43, "Label14"}, {WindowNames::kTestForm_43, "Label15"},
    {WindowNames::kSp_1_5, "Label14"},      {WindowNames::kSp1_1_4, "Label14"},
};

// Prints the inclusive corners. QRect::right() is left + width - 1, so a 10-wide box at x 0 prints
// as reaching x 9.
std::string Describe(const QRect &rect)
{
    return "(" + std::to_string(rect.left()) + ", " + std::to_string(rect.top()) + ") to (" +
           std::to_string(rect.right()) + ", " + std::to_string(rect.bottom()) + ")";
}

class TypeLabel : public ConfigurationRoadTest, public ::testing::WithParamInterface<TypeLabelRow> {};

TEST_P(TypeLabel, StandsBetweenTheColumnsClearOfTheSupplyFrame)
{
    const TypeLabelRow &row = GetParam();
    ASSERT_TRUE(openConfiguration(Road::Demo, Config(row.panel)));
    QLabel *label = config()->label(row.control);
    ASSERT_TRUE(label) << row.control;
    const QRect box = label->geometry();
    const std::string name =
        std::string(row.panel) + ' ' + row.control + " (" + label->text().toStdString() + ")";

    // Demonstration shows the frame fixed at "ON".
    ASSERT_TRUE(config()->PSFrame && config()->PSFrame->isVisible()) << row.panel;
    // The supply frame's visibility is asserted on the line above, so its geometry here is where
    // it is actually shown.
    const QRect frame = config()->PSFrame->geometry();
    // QRect::intersects is false for boxes that only touch at an edge, so a label placed right
    // against the frame still passes.
    EXPECT_FALSE(box.intersects(frame))
        << name << " at " << Describe(box) << " covers the supply frame at " << Describe(frame);

    // A top left, B top right: the label's middle over the gap between them, over no drawing.
    const int leftColumnEnd = config()->figure('A')->geometry().right();
    // Both right() and left() are inclusive, so the strict comparisons need the label's centre to
    // fall on a column that neither figure occupies.
    const int rightColumnStart = config()->figure('B')->geometry().left();
    EXPECT_TRUE(box.center().x() > leftColumnEnd && box.center().x() < rightColumnStart)
        << name << " centred at x " << box.center().x() << ", the gap between the columns from x "
        << leftColumnEnd << " to " << rightColumnStart;
    // The figures are used without a null check, so every panel in kTypeLabels must have figures A
    // to D.
    for (const char relay : {'A', 'B', 'C', 'D'}) {
        const QRect drawing = config()->figure(relay)->geometry();
        EXPECT_FALSE(box.intersects(drawing))
            << name << " at " << Describe(box) << " covers relay " << relay << " at " << Describe(drawing);
    }

    // contentsRect leaves out the label's frame margins, so the text has to fit inside the inner
    // width.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << name << " is too narrow for its text";
}

INSTANTIATE_TEST_SUITE_P(Panels, TypeLabel, ::testing::ValuesIn(kTypeLabels), RowName<TypeLabelRow>);

// ---- Back colours as drawn ----------------------------------------------------------------------

struct BackColorRow {
    const char *panel;
    const char *control;
    QColor color;
    // A group and a button given to press() after the panel opens and before anything is grabbed.
    std::optional<std::pair<int, int>> press = std::nullopt; // group and button pressed first
};

void PrintTo(const BackColorRow &row, std::ostream *out)
{
    *out << row.panel << ' ' << row.control;
}

const BackColorRow kBackColors[] = {
    // The initial choice's button, chosen at every activation.
    {WindowNames::kTestForm_2, "Command1_0", PathColors::ChosenButton()},
    {WindowNames::kTestForm_2, "Command1_1", PathColors::OtherButton()},
    {WindowNames::kC_IN, "Command1_0", PathColors::ChosenButton()},
    {WindowNames::kAalone_B_IN, "Command1_4", PathColors::ChosenButton()},
    {WindowNames::kAalone_B_IN, "Command1_7", PathColors::ChosenButton()},
    {WindowNames::kSp_1_5, "Command1_0", PathColors::ChosenButton()},
    // A button the operator chooses, and the one that was chosen before it.
    {WindowNames::kC_IN, "Command1_3", PathColors::ChosenButton(), std::pair(0, 3)},
    {WindowNames::kC_IN, "Command1_0", PathColors::OtherButton(), std::pair(0, 3)},
    {WindowNames::kAalone_B_IN, "Command1_8", PathColors::ChosenButton(), std::pair(1, 1)},
    // Titles, yellow on dark blue.
    {WindowNames::kTestForm_2, "Label4", Colors::DarkBlue},
    {WindowNames::kTestForm_32, "Label11", Colors::DarkBlue},
};

class BackColor : public ConfigurationRoadTest, public ::testing::WithParamInterface<BackColorRow> {};

TEST_P(BackColor, IsDrawnAsGiven)
{
    const BackColorRow &row = GetParam();
    ASSERT_TRUE(openConfiguration(Road::Demo, Config(row.panel)));
    // Pressing first means the colours checked are the ones shown after the choice has moved.
    if (row.press)
        press(row.press->first, row.press->second);
    // findChild searches by object name among the window's descendants. One lookup serves both
    // QPushButton and QLabel rows.
    auto *control = config()->findChild<QWidget *>(QString::fromLatin1(row.control));
    ASSERT_TRUE(control) << row.control;
    // Only the control itself is grabbed, so the sampled points are in its own coordinates.
    const QImage picture = control->grab().toImage();
    // Beside the caption, which stands in the middle.
    constexpr int kInset = 5;
    const int middle = picture.height() / 2;
    // The two samples are 5 pixels in from each side on the middle row: x 5 and x 94 for a
    // 100-wide control. EXPECT_EQ compares QColor exactly, with no tolerance.
    for (const QPoint at : {QPoint(kInset, middle), QPoint(picture.width() - 1 - kInset, middle)})
        EXPECT_EQ(picture.pixelColor(at), row.color)
            << row.panel << ' ' << row.control << " at (" << at.x() << ", " << at.y() << "): drawn "
            << picture.pixelColor(at).name().toStdString() << ", given " << row.color.name().toStdString();
}

// A row with a press gets a suffix, so the two kC_IN "Command1_0" rows have different names: one
// ends in "_after_group0_button3".
std::string BackColorName(const ::testing::TestParamInfo<BackColorRow> &info)
{
    const BackColorRow &row = info.param;
    std::string name = std::string(row.panel) + "_" + row.control;
    if (row.press)
        name +=
            "_after_group" + std::to_string(row.press->first) + "_button" + std::to_string(row.press->second);
    return TestName(name);
}

INSTANTIATE_TEST_SUITE_P(Panels, BackColor, ::testing::ValuesIn(kBackColors), BackColorName);

// ---- Identity labels on their gradient ----------------------------------------------------------

struct IdentityRow {
    const char *panel;
};

void PrintTo(const IdentityRow &row, std::ostream *out)
{
    *out << row.panel;
}

const IdentityRow kIdentities[] = {
    {WindowNames::kTestForm_2},    {WindowNames::kTestForm_21}, {WindowNames::kTestForm_31},
    {WindowNames::kTestForm_32},   {WindowNames::kC_IN},        {WindowNames::kAalone_B_IN},
    {WindowNames::kTestForm_1to2},
};

// Mixes each channel in a straight line and rounds with lround. From 0 to 255 at part 0.5, this
// gives lround(127.5) = 128. Alpha is not carried over, so the result is opaque.
QColor Between(const QColor &from, const QColor &to, double part)
{
    const auto channel = [part](int a, int b) { return int(std::lround(a + (b - a) * part)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

class IdentityPicture : public ConfigurationRoadTest, public ::testing::WithParamInterface<IdentityRow> {};

TEST_P(IdentityPicture, ModelAndSerialStandOnTheGradient)
{
    const IdentityRow &row = GetParam();
    // The one-to-two assembly is reached over USB only.
    ASSERT_TRUE(openConfiguration(Road::Usb, Config(row.panel)));
    // Both the model label and the serial label must exist and must both be drawn on the gradient.
    for (QLabel *label : {config()->ModelLabel, config()->SerialLabel}) {
        ASSERT_TRUE(label);
        const QImage picture = label->grab().toImage();
        constexpr int kInset = 3; // inside the border, left of the centred text
        // Three rows are sampled: 3, the middle, and height - 4, all at column 3.
        for (const int y : {kInset, picture.height() / 2, picture.height() - 1 - kInset}) {
            // The fraction is taken at the row's centre. For a 40-pixel-tall label, row 20 gives
            // 20.5 / 40 = 0.5125.
            const QColor expected = Between(IdentityLook::GradientTop(), IdentityLook::GradientBottom(),
                                            (y + 0.5) / picture.height());
            const QColor drawn = picture.pixelColor(kInset, y);
            // Each channel may differ from the computed gradient by up to 6.
            constexpr int kTolerance = 6;
            EXPECT_TRUE(std::abs(drawn.red() - expected.red()) <= kTolerance &&
                        std::abs(drawn.green() - expected.green()) <= kTolerance &&
                        std::abs(drawn.blue() - expected.blue()) <= kTolerance)
                << row.panel << ' ' << label->objectName().toStdString() << " row " << y << ": drawn "
                << drawn.name().toStdString() << ", the gradient there " << expected.name().toStdString();
        }
    }
}

// The name is the panel alone, because each panel appears only once in kIdentities.
INSTANTIATE_TEST_SUITE_P(Panels, IdentityPicture, ::testing::ValuesIn(kIdentities),
                         [](const ::testing::TestParamInfo<IdentityRow> &info) {
                             return TestName(info.param.panel);
                         });

// ---- The master check boxes' captions -----------------------------------------------------------

struct MasterRow {
    const char *panel;
    const char *control;
    // The index passed to both config()->master and clickMaster.
    int master;
    double points;
    // Compared only before any click. After a check and an uncheck, the caption is expected in
    // StateColors::AtRest() whatever this value is.
    QColor opened; // the caption's colour as the panel opens
};

void PrintTo(const MasterRow &row, std::ostream *out)
{
    *out << row.panel << ' ' << row.control;
}

const MasterRow kMasters[] = {
    {WindowNames::kTestForm_21, "Check1_2", 0, 9.75, Colors::Navy},
    {WindowNames::kTestForm_31, "Check1_4", 0, 9.75, StateColors::AtRest()},
    {WindowNames::kTestForm_32, "Check1_4", 0, 9.75, StateColors::AtRest()},
    {WindowNames::kTestForm_32, "Check1_5", 1, 8.25, StateColors::AtRest()},
};

class MasterCaption : public ConfigurationRoadTest, public ::testing::WithParamInterface<MasterRow> {};

TEST_P(MasterCaption, HasItsSizeAndItsColourUntilTheFirstClick)
{
    const MasterRow &row = GetParam();
    ASSERT_TRUE(openConfiguration(Road::Demo, Config(row.panel)));
    CheckBoxControl *box = config()->master(row.master);
    // This assertion ties the index to the named box before its font and colours are read.
    ASSERT_EQ(box->objectName().toStdString(), row.control);
    // EXPECT_DOUBLE_EQ allows only a few units of floating-point rounding, so 9.75 and 8.25 must
    // come back almost exactly.
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), row.points) << row.panel << ' ' << row.control;
    EXPECT_TRUE(box->font().bold()) << row.panel << ' ' << row.control;
    EXPECT_EQ(box->palette().color(QPalette::ButtonText), row.opened)
        << row.panel << ' ' << row.control << " as the panel opens";

    // Two clicks check the box and then clear it. The caption's text and colour are then read in
    // the cleared state. The first row opens in Colors::Navy, so there the colour has to change
    // after the clicks.
    clickMaster(row.master);
    clickMaster(row.master);
    EXPECT_EQ(box->text().toStdString(), "COM -> 1");
    EXPECT_EQ(box->palette().color(QPalette::ButtonText), StateColors::AtRest())
        << row.panel << ' ' << row.control << " after it was checked and unchecked";
}

INSTANTIATE_TEST_SUITE_P(Panels, MasterCaption, ::testing::ValuesIn(kMasters), RowName<MasterRow>);

} // namespace
