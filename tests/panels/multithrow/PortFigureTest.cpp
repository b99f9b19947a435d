// The schematic of a multi-throw switch: its geometry in the design's twips, how each port is
// drawn for each position, and what each panel's drawing adds (COM label, terminations, pictures).
#include "PortFigure.h"
#include "Colors.h"
#include "MultiThrowFixture.h"
#include "MultiThrowRows.h"
#include "PathColors.h"
#include "PortFigureGeometry.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace portfigure;

// Checks the design twips of a six-port switch at its first and last port; both fans start at the
// same COM point (3600, 3000) and end 240 twips left of their port's centre, so port 1's fan ends
// at x = 1560 and port 6's at 5160, while each stub hangs straight down from the centre itself.
TEST(PortFigureGeometry, SingleSp6tPortsStandWhereTheDesignPutsThem)
{
    // Port 1: xc = 1800.
    const PortPath first = PathOf(1, 6);
    EXPECT_EQ(first.fan, QLineF(3600, 3000, 1560, 3360));
    EXPECT_EQ(first.column, QLineF(1560, 3360, 1560, 3840));
    // The closed and open blades share the pivot (1800, 4440); the closed one rises to the
    // column's foot and the open one drops to 4680.
    EXPECT_EQ(first.closedBlade, QLineF(1800, 4440, 1560, 3960));
    EXPECT_EQ(first.openBlade, QLineF(1800, 4440, 1560, 4680));
    EXPECT_EQ(first.stub, QLineF(1800, 4560, 1800, 5160));
    EXPECT_EQ(first.contactDot, QPointF(1440, 3840));
    EXPECT_EQ(first.pivotDot, QPointF(1680, 4320));
    EXPECT_EQ(first.terminalDot, QPointF(1680, 5160));
    EXPECT_EQ(first.label, QPointF(1560, 5520));
    // Port 6: xc = 1800 + 5 * 720 = 5400.
    const PortPath sixth = PathOf(6, 6);
    EXPECT_EQ(sixth.fan, QLineF(3600, 3000, 5160, 3360));
    EXPECT_EQ(sixth.stub, QLineF(5400, 4560, 5400, 5160));
    // The outline is 5280 twips wide for six ports; four ports (next test) give 3840, the 1440
    // difference being two columns of 720.
    EXPECT_EQ(Outline(6), QRectF(QPointF(960, 2880), QPointF(6240, 5280)));
    EXPECT_EQ(ComDot(6), QPointF(3480, 2760));
}

// The COM point sits midway between the outer columns: with four ports they stand at 1800 and 1800
// + 3 * 720 = 3960, so COM x = (1800 + 3960) / 2 = 2880, and port 4's fan ends at 3960 − 240 =
// 3720.
TEST(PortFigureGeometry, FourThrowSwitchCentresItsComOverFourColumns)
{
    EXPECT_EQ(Outline(4), QRectF(QPointF(960, 2880), QPointF(4800, 5280)));
    EXPECT_EQ(ComPoint(4), QPointF(2880, 3000));
    EXPECT_EQ(PathOf(4, 4).fan.p2(), QPointF(3720, 3360));
}

// Chosen runs from 0, which matches no port, so every port must then be drawn idle; reset()
// between rounds keeps the previous connection from leaking into the next.
TEST(PortFigure, OnePortDrawnConnectedTheOthersIdle)
{
    PortFigure figure(QStringLiteral("SW A"), 6);
    for (int chosen = 0; chosen <= 6; ++chosen) {
        figure.reset();
        figure.drawConnected(chosen);
        EXPECT_EQ(figure.connectedPort(), chosen);
        for (int port = 1; port <= 6; ++port) {
            const PortFigure::PortLook look = figure.lookOf(port);
            const bool connected = port == chosen;
            EXPECT_EQ(look.closedBladeShown, connected) << "chosen " << chosen << ", port " << port;
            EXPECT_EQ(look.openBladeShown, !connected) << "chosen " << chosen << ", port " << port;
            // A connected path is drawn three times as thick as an idle one, 45 against 15 twips.
            EXPECT_EQ(look.lineWidthTwips, connected ? 45 : 15);
            EXPECT_EQ(look.lineColor, connected ? PathColors::ActiveLine() : WindowTextColor());
            EXPECT_EQ(look.dotColor, connected ? PathColors::ActiveLine() : WindowTextColor());
            EXPECT_EQ(look.labelColor, connected ? PathColors::ChosenLabel() : Colors::Blue);
        }
    }
}

TEST(PortFigure, PaintsTheConnectedColumnGreen)
{
    PortFigure figure(QStringLiteral("SW A"), 4);
    figure.resize(figure.sizeHint());
    figure.drawConnected(2);
    QImage shot = figure.grab().toImage();
    // A point on port 2's stub, half-way down, and the same point on port 3's.
    const auto pixelOnStub = [&](int port) {
        const PortPath path = PathOf(port, 4);
        const QPointF middle = (path.stub.p1() + path.stub.p2()) / 2;
        const double scale = 1.0 / 15;
        return shot.pixelColor(int((middle.x() - 840) * scale), int((middle.y() - 2400) * scale));
    };
    EXPECT_EQ(pixelOnStub(2), PathColors::ActiveLine());
    // The neighbouring idle column must not share the active green.
    EXPECT_NE(pixelOnStub(3), PathColors::ActiveLine());
}

// Each extra must stay off the switch's own lines: the COM label right of the COM dot and above
// the outline, and every connector picture between its terminal dot and the column where the next
// port's blade runs, above the port number.
TEST(PortFigureGeometry, ExtrasStandClearOfTheSwitch)
{
    for (int ports : {4, 6}) {
        const QRectF com = ComLabel(ports);
        EXPECT_GE(com.left(), ComDot(ports).x() + kDotSize) << "right of the COM dot";
        EXPECT_LE(com.bottom(), Outline(ports).top()) << "above the outline's top edge";
        for (int port = 1; port <= ports; ++port) {
            const PortPath path = PathOf(port, ports);
            // The termination is drawn exactly where the open blade ends, so a resistor hangs from
            // the blade's tip.
            EXPECT_EQ(path.termination, path.openBlade.p2()) << "port " << port;
            // Picture row 0 lies inside the outline and row 1 below it, so the two never overlap.
            const QRectF inside = TerminalPicture(port, 0);
            const QRectF below = TerminalPicture(port, 1);
            EXPECT_FALSE(inside.intersects(below)) << "port " << port;
            EXPECT_LT(inside.bottom(), Outline(ports).bottom());
            EXPECT_GT(below.top(), Outline(ports).bottom());
            for (const QRectF &picture : {inside, below, SingleTerminalPicture(port)}) {
                EXPECT_GT(picture.left(), path.terminalDot.x() + kDotSize) << "right of the terminal";
                EXPECT_LT(picture.right(), ColumnX(port + 1) - 240) << "left of the next port's blade";
                EXPECT_LT(picture.bottom(), path.label.y()) << "above the port number";
            }
        }
    }
}

// ---- What the extras paint ---------------------------------------------------------------------

// The figure's picture and its twips-to-pixel scale.
struct Shot {
    QImage image;
    double scale;

    QPoint at(QPointF design) const
    {
        // Design twips are first moved into the figure's own frame, then scaled to pixels; the
        // result is truncated, not rounded.
        const QPointF local = PortFigure::inFigure(design) * scale;
        return QPoint(int(local.x()), int(local.y()));
    }
    // How many pixels of the design rectangle pass `test`.
    int count(const QRectF &design, const std::function<bool(QColor)> &test) const
    {
        // Both corners are included, so even a rectangle smaller than a pixel tests at least one
        // pixel.
        const QRect area(at(design.topLeft()), at(design.bottomRight()));
        int hits = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                hits += test(image.pixelColor(x, y)) ? 1 : 0;
        return hits;
    }
    // A drawn frame around the design rectangle: something dark within a pixel of every edge's middle.
    bool framed(const QRectF &design) const
    {
        const QPointF c = design.center();
        for (const QPointF edge : {QPointF(design.left(), c.y()), QPointF(design.right(), c.y()),
                                   QPointF(c.x(), design.top()), QPointF(c.x(), design.bottom())}) {
            // One pixel expressed in twips, so the probe square reaches one pixel either side of
            // each edge's middle.
            const double pixel = 1 / scale;
            if (count(QRectF(edge - QPointF(pixel, pixel), edge + QPointF(pixel, pixel)), IsDark) == 0)
                return false;
        }
        return true;
    }
    // All three channels must be below 0xB8, so white and light fills fail while black lines and
    // frames pass.
    static bool IsDark(QColor c) { return c.red() < 0xB8 && c.green() < 0xB8 && c.blue() < 0xB8; }
};

Shot Grab(PortFigure &figure)
{
    // The scale is pixels per twip: the widget's pixel width over the design width for its port
    // count.
    return {figure.grab().toImage(), figure.width() / double(PortFigure::widthTwips(figure.ports()))};
}

bool IsGreen(QColor c)
{
    // Green means a strong green channel with weak red and blue, which the active green is
    // expected to meet while black, white and blue text fail.
    return c.green() > 0x90 && c.red() < 0x60 && c.blue() < 0x60;
}

// What a figure shows of its extras, read from its picture.
struct DrawnExtras {
    bool comLabel;
    bool terminations; // on every port
    int pictureRows;   // on every port: 0, 1 or 2

    bool operator==(const DrawnExtras &) const = default;
};

void PrintTo(const DrawnExtras &d, std::ostream *out)
{
    *out << "COM label " << d.comLabel << ", terminations " << d.terminations << ", picture rows "
         << d.pictureRows;
}

DrawnExtras ReadExtras(PortFigure &figure)
{
    const Shot shot = Grab(figure);
    const int ports = figure.ports();
    // More than four green pixels inside the COM label's rectangle count as a drawn label;
    // terminations start true and are ANDed over every port, and −1 marks that no port has been
    // read yet.
    DrawnExtras drawn{shot.count(ComLabel(ports), IsGreen) > 4, true, -1};
    for (int port = 1; port <= ports; ++port) {
        // The resistor hangs below where the open blade ends.
        const QPointF lead = PathOf(port, ports).termination;
        // A box 200 twips wide, from 150 to 400 twips below the open blade's tip, must hold more
        // than four dark pixels on every port.
        const QRectF resistor(lead + QPointF(-100, 150), lead + QPointF(100, 400));
        drawn.terminations = drawn.terminations && shot.count(resistor, Shot::IsDark) > 4;
        const bool two = shot.framed(TerminalPicture(port, 0)) && shot.framed(TerminalPicture(port, 1));
        // Two framed rows win over one; a single picture is looked for only when the two-row pair
        // is not both framed.
        const int rows = two ? 2 : shot.framed(SingleTerminalPicture(port)) ? 1 : 0;
        // Every port must show the same row count as the ports before it; a mismatch is reported
        // but the loop goes on, leaving the last port's count in the result.
        if (drawn.pictureRows != -1 && drawn.pictureRows != rows)
            ADD_FAILURE() << "port " << port << " has " << rows << " picture rows, port 1 "
                          << drawn.pictureRows;
        drawn.pictureRows = rows;
    }
    return drawn;
}

struct ExtrasCase {
    const char *name;
    int ports;
    PortFigure::Extras extras;
    bool picturesVisible;
    DrawnExtras drawn;
};

// clang-format off
const ExtrasCase kExtras[] = {
    {"Plain", 6, {}, true, {false, false, 1}},
    {"PicturesHidden", 6, {}, false, {false, false, 0}},
    {"TwoPictureRows", 6, {.comLabel = false, .terminations = false, .picturesPerTerminal = 2}, true, {false, false, 2}},
    {"TwoRowsHidden", 6, {.comLabel = false, .terminations = false, .picturesPerTerminal = 2}, false, {false, false, 0}},
    {"ComAndTerminations", 4, {.comLabel = true, .terminations = true, .picturesPerTerminal = 0}, true, {true, true, 0}},
};
// clang-format on

class FigureExtras : public ::testing::TestWithParam<ExtrasCase> {};

TEST_P(FigureExtras, PaintWhatTheyName)
{
    const ExtrasCase &c = GetParam();
    PortFigure figure(QStringLiteral("SW A"), c.ports);
    figure.resize(figure.sizeHint());
    figure.setExtras(c.extras);
    figure.setPicturesVisible(c.picturesVisible);
    EXPECT_EQ(ReadExtras(figure), c.drawn);
    // A connected port's blade leaves its termination, which stays drawn.
    figure.drawConnected(2);
    EXPECT_EQ(ReadExtras(figure), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Cases, FigureExtras, ::testing::ValuesIn(kExtras),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Each panel's drawing ----------------------------------------------------------------------

struct PanelExtrasCase {
    const char *name;
    paneltest::PanelKind panel;
    DrawnExtras drawn; // on every switch of the panel
};

// clang-format off
const PanelExtrasCase kPanelExtras[] = {
    // The single SP4T names its COM and rests its open blades on terminations, without pictures.
    {"SingleSp4t", paneltest::kSingleSp4t, {true, true, 0}},
    // Two connector pictures at every terminal of both switches.
    {"DualSp6t", paneltest::kDualSp6t, {false, false, 2}},
    {"DualSp4t", paneltest::kDualSp4t, {false, false, 1}},
    {"SingleSp6t", paneltest::kSingleSp6t, {false, false, 1}},
};
// clang-format on

class PanelFigures : public paneltest::MultiThrowRoadTest,
                     public ::testing::WithParamInterface<PanelExtrasCase> {};

TEST_P(PanelFigures, DrawTheirOwnExtras)
{
    const PanelExtrasCase &c = GetParam();
    // The demo road opens the panel without a box, so only its drawing is under test.
    ASSERT_TRUE(open(paneltest::Road::Demo, c.panel));
    ASSERT_TRUE(selector());
    // Every switch the selector holds must show the same extras; the trace names the figure that
    // fails.
    for (PortFigure *figure : selector()->Figure) {
        SCOPED_TRACE(figure->objectName().toStdString());
        EXPECT_EQ(ReadExtras(*figure), c.drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelFigures, ::testing::ValuesIn(kPanelExtras),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
