// Pictures of the schematic in each of its layouts, grabbed from the window as the operator sees
// it and saved next to the test program (schematic/SwitchView_<n>.png) for a person to look at.
// A few pixels are checked: the arm of every switch in its state colour, the free throw's link in
// grey, a line in the window-text colour, the label boxes of a live path in its pair colour and
// those of a dead or uncoloured one white; and every port label drawn in the middle of its box.
#include "Colors.h"
#include "LabelBox.h"
#include "LineSwitch.h"
#include "SchematicFixture.h"
#include "SwitchFigure.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>

#include <cmath>
#include <cstdlib>

namespace seqtest {
namespace {

struct PictureCase {
    int16_t kind;
    uint16_t stateWord;
    QStringList lines;
    std::vector<std::pair<int, uint32_t>> liveBoxes; // box, pair colour
    std::vector<int> whiteBoxes;
};

void PrintTo(const PictureCase &c, std::ostream *out)
{
    *out << c.kind << " switches";
}

QColor At(const QImage &image, double xTwips, double yTwips)
{
    return image.pixelColor(TwipsToPixels(xTwips, yTwips));
}

class SwitchViewPictureTest : public SchematicTest, public ::testing::WithParamInterface<PictureCase> {
protected:
    QImage grabAndSave(int kind)
    {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("schematic");
        EXPECT_TRUE(QDir().mkpath(folder));
        const QPixmap picture = view()->grab();
        const QString path = QDir(folder).filePath(QStringLiteral("SwitchView_%1.png").arg(kind));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        return picture.toImage();
    }
};

TEST_P(SwitchViewPictureTest, ArmsLinesAndLiveAndDeadPaths)
{
    const PictureCase &c = GetParam();
    ASSERT_TRUE(openSchematic(c.kind, c.stateWord, c.lines));
    const QImage image = grabAndSave(c.kind);
    ASSERT_EQ(image.size(), view()->size());

    for (int s = 1; s <= c.kind; ++s) {
        const SwitchFigure &figure = *view()->figure(s);
        const FigureGeometry &g = figure.figureGeometry();
        const bool energized = (c.stateWord >> (s - 1)) & 1;
        const int thrown = energized ? g.J2 : g.J1;
        const int freePort = energized ? g.J1 : g.J2;
        const int freeLead = energized ? g.T1 : g.T2;
        EXPECT_EQ(At(image, (g.C + thrown) / 2.0, g.yR), energized ? Colors::DarkRed : Colors::Blue)
            << "the arm of switch " << s;
        EXPECT_EQ(At(image, (freePort + freeLead) / 2.0, g.yR), ColorFromBgr(0xC0C0C0))
            << "the free throw of switch " << s;
    }
    for (int n = 1; n <= view()->NoOfLines; ++n) {
        const LineShape &shape = view()->line(n)->shape();
        // Halfway along an arc; a quarter along a straight line (clear of the lower figure's caption).
        const double middle = shape.startAngle + shape.sweep / 2;
        const QPointF on = shape.straight ? shape.from + (shape.to - shape.from) / 4
                                          : shape.centre + QPointF(shape.radius * std::cos(middle),
                                                                   -shape.radius * std::sin(middle));
        EXPECT_EQ(At(image, on.x(), on.y()), WindowTextColor()) << "line " << n;
    }
    // Inside each label box, just under its top border, above the text ("COM" fills the box's
    // width).
    const auto boxColour = [&](int box) {
        const QRect r = view()->Text2[size_t(box)]->geometry();
        return image.pixelColor(r.center().x(), r.top() + 1);
    };
    for (const auto &[box, bgr] : c.liveBoxes) {
        EXPECT_TRUE(view()->Text2[size_t(box)]->isVisible()) << "box " << box;
        EXPECT_EQ(boxColour(box), ColorFromBgr(bgr)) << "box " << box;
    }
    for (int box : c.whiteBoxes) {
        EXPECT_TRUE(view()->Text2[size_t(box)]->isVisible()) << "box " << box;
        EXPECT_EQ(boxColour(box), Colors::White) << "box " << box;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SwitchViewPictureTest,
    ::testing::Values(
        // One switch: nothing is ever coloured.
        PictureCase{1, 0b1, {}, {}, {0, 1, 2}},
        // A at rest, B energized, COMs joined: A's J1 reaches B's J2; A's J2 is dead.
        PictureCase{2, 0b10, {"AIN-BIN"}, {{0, 0xC0FFC0}, {4, 0xC0FFC0}}, {1, 3}},
        // A's COM feeds C's J1: A's J1 comes out at C's COM; B makes a pair of its own.
        PictureCase{
            3, 0b000, {"AIN-CJ1"}, {{0, 0xC0FFC0}, {8, 0xC0FFC0}, {3, 0xC0E0FF}, {5, 0xC0E0FF}}, {1, 4, 7}},
        // A energized into D at rest; B and C pairs of their own.
        PictureCase{
            4, 0b0001, {"AIN-DIN"}, {{1, 0xC0FFC0}, {9, 0xC0FFC0}, {3, 0xC0E0FF}, {6, 0xFFFFC0}}, {0, 10}},
        // Eight switches, one line: seven pairs; G and H are found after the fifth and stay white.
        PictureCase{
            8, 0b00000000, {"AIN-BIN"}, {{0, 0xC0FFC0}, {3, 0xC0FFC0}, {15, 0xC0C0FF}}, {18, 20, 21, 23}}),
    [](const auto &info) { return std::to_string(info.param.kind) + "_switches"; });

// The columns that hold a box's text, as drawn: the first and last column inside the border with
// a pixel much darker than the box's back colour. Empty when the box shows no text.
struct InkColumns {
    int first = -1;
    int last = -1;
};

InkColumns TextInk(QLineEdit &box)
{
    const QImage image = box.grab().toImage();
    const QColor back = LabelBoxColor(box);
    const auto darker = [&back](const QColor &pixel) { return back.lightness() - pixel.lightness() > 96; };
    InkColumns ink;
    for (int x = 1; x < image.width() - 1; ++x) {
        for (int y = 1; y < image.height() - 1; ++y) {
            if (!darker(image.pixelColor(x, y)))
                continue;
            if (ink.first < 0)
                ink.first = x;
            ink.last = x;
            break;
        }
    }
    return ink;
}

// Every port label stands in the middle of its box: the defaults "1", "2" and "COM", and labels
// the operator typed, up to the three characters a box holds.
TEST_F(SchematicTest, PortLabelsAreCentredInTheirBoxes)
{
    const QStringList labels = {"1", "2", "COM", "OUT", "RF1", "IN", "J1", "MMM", "W"};
    ASSERT_TRUE(openSchematic(3, 0, {}, labels));
    for (int box = 0; box < int(labels.size()); ++box) {
        QLineEdit &label = *view()->Text2[size_t(box)];
        ASSERT_TRUE(label.isVisible()) << "box " << box;
        ASSERT_EQ(label.text(), labels[box]) << "box " << box;
        const InkColumns ink = TextInk(label);
        ASSERT_GE(ink.first, 0) << "box " << box << " \"" << labels[box].toStdString() << "\" shows no text";
        // Inside the one-pixel border: columns 1 to width - 2.
        const int leftRoom = ink.first - 1;
        const int rightRoom = label.width() - 2 - ink.last;
        EXPECT_GE(leftRoom, 1) << "box " << box << " \"" << labels[box].toStdString() << "\"";
        EXPECT_GE(rightRoom, 1) << "box " << box << " \"" << labels[box].toStdString() << "\"";
        EXPECT_LE(std::abs(leftRoom - rightRoom), 1)
            << "box " << box << " \"" << labels[box].toStdString() << "\": " << leftRoom << " px left, "
            << rightRoom << " px right";
    }
}

} // namespace
} // namespace seqtest
