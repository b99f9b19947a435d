// The top row of the multi-throw panels: where the connection label stands against the heading
// "Main Control" and the colour it is drawn on, on every road's text (the long Ethernet text
// included).
#include "Colors.h"
#include "MultiThrowFixture.h"
#include "MultiThrowRows.h"

#include <QImage>
#include <QLabel>
#include <map>

namespace {

using namespace paneltest;

struct TopRowCase {
    const char *name;
    PanelKind panel;
    bool labelOverHeading; // at the window's top edge, centred over the heading; else under it
    QColor back;
};

const TopRowCase kTopRows[] = {
    {"SingleSp6t", kSingleSp6t, true, Colors::Yellow},
    {"DualSp6t", kDualSp6t, true, Colors::Yellow},
    {"DualSp4t", kDualSp4t, false, Colors::LightYellow},
    {"SingleSp4t", kSingleSp4t, false, Colors::LightYellow},
};

// The colour most pixels inside the label's border have: its back colour as drawn.
QColor DrawnBack(const QImage &picture, const QRect &label)
{
    std::map<QRgb, int> counts;
    const QRect inside = label.adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    int mostCount = 0;
    for (const auto &[rgb, count] : counts) {
        if (count > mostCount) {
            most = rgb;
            mostCount = count;
        }
    }
    return QColor(most);
}

// How close a connection label moved away from the heading's centre comes to "Model Name:".
constexpr int kClearancePixels = 10;

class MultiThrowTopRow : public MultiThrowRoadTest,
                         public ::testing::WithParamInterface<MtRow<TopRowCase>> {};

TEST_P(MultiThrowTopRow, ConnectionLabelPlaceAndColour)
{
    const auto &[road, c] = GetParam();
    ASSERT_TRUE(open(road, c.panel));
    auto *heading = panel()->findChild<QLabel *>(QStringLiteral("Label12"));
    ASSERT_TRUE(heading);
    const QRect label = panel()->LabelControl->geometry();
    const QRect over = heading->geometry();
    const std::string text = panel()->LabelControl->text().toStdString();

    EXPECT_EQ(DrawnBack(panel()->grab().toImage(), label).name().toStdString(), c.back.name().toStdString())
        << "behind \"" << text << "\"";
    if (c.labelOverHeading) {
        EXPECT_EQ(label.top(), 0) << "\"" << text << "\" at the top edge";
        EXPECT_LT(label.bottom(), over.top()) << "\"" << text << "\" over the heading";
        // Centred over the heading, unless a long text would then reach the identity column:
        // then just clear of it.
        const int identityLeft = panel()->ModelLabel->geometry().left();
        EXPECT_LT(label.right(), identityLeft) << "\"" << text << "\" clear of the identity column";
        const int centreOffset = (label.left() + label.right()) - (over.left() + over.right());
        const bool againstIdentity = label.right() >= identityLeft - kClearancePixels;
        EXPECT_TRUE(std::abs(centreOffset) <= 1 || (centreOffset < 0 && againstIdentity))
            << "\"" << text << "\" centred over the heading: label " << label.left() << "-" << label.right()
            << ", heading " << over.left() << "-" << over.right() << ", identity column from "
            << identityLeft;
    } else {
        EXPECT_GT(label.top(), over.bottom()) << "\"" << text << "\" under the heading";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, MultiThrowTopRow,
                         ::testing::ValuesIn(MtRows(kTopRows,
                                                    std::array{Road::Usb, Road::Telnet, Road::Demo})),
                         MtRowName<TopRowCase>);

} // namespace
