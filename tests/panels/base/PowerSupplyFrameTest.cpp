#include "PowerSupplyFrame.h"

#include "Colors.h"
#include "IndicatorLamp.h"
#include "Twips.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// The frame at activation, by the box's firmware number and whether the window runs a
// demonstration: from firmware 9 the box reports its supply; a demonstration shows it fixed at
// "ON"; anything else hides the frame.
TEST(PowerSupplyFrame, ShowsForFirmwareOrDemonstration)
{
    using Shown = PowerSupplyFrame::Shown;
    const struct {
        int firmware;
        bool demonstration;
        Shown shown;
        bool visible;
        bool on;
    } cases[] = {
        {0, false, Shown::Hidden, false, false}, {8, false, Shown::Hidden, false, false},
        {9, false, Shown::Reading, true, false}, {19, false, Shown::Reading, true, false},
        {8, true, Shown::FixedOn, true, true},   {0, true, Shown::FixedOn, true, true},
        {9, true, Shown::Reading, true, false},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *frame = new PowerSupplyFrame(&window);
        window.show();
        EXPECT_EQ(frame->showForFirmware(c.firmware, c.demonstration), c.shown)
            << "firmware " << c.firmware << " demonstration " << c.demonstration;
        EXPECT_EQ(frame->isVisible(), c.visible)
            << "firmware " << c.firmware << " demonstration " << c.demonstration;
        EXPECT_EQ(frame->showsPresent(), c.on)
            << "firmware " << c.firmware << " demonstration " << c.demonstration;
    }
}

// The bounding box of the pixels of `picture` inside `area` for which `take` holds.
template <class Take> std::optional<QRect> Bounds(const QImage &picture, const QRect &area, Take take)
{
    std::optional<QRect> box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (take(QPoint(x, y), picture.pixelColor(x, y)))
                box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return box;
}

std::string Describe(const QRect &r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) +
           " x " + std::to_string(r.height());
}

// The lamp as drawn in each state. The frame keeps its size. The lamp is the circle that fits a
// 615 x 495 rectangle at left 600 inside the frame, in the state's colour; its top is the designed
// 255 or lower, as far as the frame's line under the caption needs, and it stays inside the frame.
// "ON" or "OFF" stands in the middle of it, over it.
TEST(PowerSupplyFrame, TheLampAndItsTextAsDrawn)
{
    const QRect designed = TwipsRect(600, 255, 615, 495);
    const struct {
        bool present;
        const char *text;
        QColor fill;
    } cases[] = {
        {false, "OFF", Colors::Red},
        {true, "ON", Colors::BrightGreen},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *frame = new PowerSupplyFrame(&window);
        window.show();
        frame->showForFirmware(9, false);
        frame->showSupply(c.present);
        EXPECT_EQ(frame->size(), TwipsSize(3495, 855)) << c.text;
        const QRect lampRect = frame->PSShape->geometry();
        EXPECT_EQ(lampRect.left(), designed.left()) << c.text;
        EXPECT_EQ(lampRect.size(), designed.size()) << c.text;
        EXPECT_GE(lampRect.top(), designed.top()) << c.text;
        EXPECT_TRUE(frame->contentsRect().contains(lampRect))
            << c.text << ": the lamp at " << Describe(lampRect) << ", the frame's inside "
            << Describe(frame->contentsRect());
        EXPECT_EQ(frame->PSOnOff->text(), c.text);
        EXPECT_EQ(frame->PSOnOff->geometry().center(), lampRect.center()) << c.text;

        const QImage picture = frame->grab().toImage();
        const QPointF middle = QRectF(lampRect).center();
        // A circle as high as its rectangle, in the middle of it: everything drawn that is not the
        // frame's own back colour (at the rectangle's corner, outside the circle).
        const QColor back = picture.pixelColor(lampRect.topLeft());
        const auto lamp =
            Bounds(picture, lampRect, [&](QPoint, const QColor &pixel) { return pixel != back; });
        ASSERT_TRUE(lamp) << c.text << ": no lamp drawn";
        EXPECT_NEAR(lamp->width(), lampRect.height(), 1) << c.text << ": lamp drawn at " << Describe(*lamp);
        EXPECT_NEAR(lamp->height(), lampRect.height(), 1) << c.text << ": lamp drawn at " << Describe(*lamp);
        EXPECT_NEAR(QRectF(*lamp).center().x(), middle.x(), 1)
            << c.text << ": lamp drawn at " << Describe(*lamp);
        EXPECT_NEAR(QRectF(*lamp).center().y(), middle.y(), 1)
            << c.text << ": lamp drawn at " << Describe(*lamp);
        // Filled in the state's colour, seen between its top and the text.
        const QPoint upper(int(middle.x()), lamp->top() + lamp->height() / 4);
        EXPECT_EQ(picture.pixelColor(upper), c.fill)
            << c.text << ": drawn " << picture.pixelColor(upper).name().toStdString() << " at (" << upper.x()
            << ", " << upper.y() << ")";

        // The text: dark pixels well inside the circle's black outline.
        const double inner = lamp->height() / 2.0 - 3;
        const auto text = Bounds(picture, lampRect, [&](QPoint at, const QColor &pixel) {
            return std::hypot(at.x() + 0.5 - middle.x(), at.y() + 0.5 - middle.y()) < inner &&
                   pixel.lightness() < 96;
        });
        ASSERT_TRUE(text) << c.text << ": no text drawn over the lamp";
        EXPECT_NEAR(QRectF(*text).center().x(), middle.x(), 1)
            << c.text << " drawn at " << Describe(*text) << ", the lamp's middle at x " << middle.x();
        EXPECT_NEAR(QRectF(*text).center().y(), middle.y(), 2)
            << c.text << " drawn at " << Describe(*text) << ", the lamp's middle at y " << middle.y();
    }
}

} // namespace
