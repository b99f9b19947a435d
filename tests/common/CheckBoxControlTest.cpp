/*
 * These tests drive a three-state CheckBoxControl and count its Click signal. Code calling
 * setValue or setTicked and an operator's click take one path: Click fires once per real change,
 * and the handler already sees the new value. Values outside 0 to 2 are refused and change
 * nothing. A handler may set another box, and that box's Click runs within it.
 */
#include "CheckBoxControl.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
// The counter is connected after the test sets the starting value, so that first change's Click is
// never counted.
struct ClickCounter {
    explicit ClickCounter(CheckBoxControl &box)
    {
        QObject::connect(&box, &CheckBoxControl::Click, [this, &box] {
            ++clicks;
            seen.push_back(box.value()); // the handler sees the new value
        });
    }
    int clicks = 0;
    std::vector<int> seen;
};

TEST(CheckBoxControl, CodeSettingAValueRunsTheHandlerOnlyWhenItChanges)
{
    struct Case {
        int from;
        int to;
        int clicks;
    };
    // Every change of state counts one click, including to and from the third state 2. An
    // unchanged value counts none, yet setValue still returns true.
    const Case cases[] = {
        {0, 1, 1}, {1, 0, 1}, {0, 0, 0}, {1, 1, 0}, {0, 2, 1}, {2, 1, 1}, {2, 2, 0}, {1, 2, 1}, {2, 0, 1},
    };
    for (const Case &c : cases) {
        CheckBoxControl box;
        box.setValue(c.from);
        ClickCounter counter(box);
        EXPECT_TRUE(box.setValue(c.to));
        EXPECT_EQ(counter.clicks, c.clicks) << c.from << " -> " << c.to;
        EXPECT_EQ(box.value(), c.to) << c.from << " -> " << c.to;
        if (c.clicks > 0) {
            EXPECT_EQ(counter.seen.back(), c.to);
        }
    }
}

TEST(CheckBoxControl, OperatorClickTakesTheSamePath)
{
    struct Case {
        int from;
        int to;
    };
    // From the third state 2, a click goes to 1 (ticked), not to 0.
    const Case cases[] = {{0, 1}, {1, 0}, {2, 1}};
    for (const Case &c : cases) {
        CheckBoxControl box("COM -> 1");
        box.resize(120, 30);
        box.setValue(c.from);
        ClickCounter counter(box);
        box.click();
        EXPECT_EQ(counter.clicks, 1) << c.from;
        EXPECT_EQ(box.value(), c.to) << c.from;
    }
}

TEST(CheckBoxControl, ValueThatIsNoStateIsRefused)
{
    for (const int bad : {-1, 3, 255}) {
        CheckBoxControl box;
        box.setValue(1);
        ClickCounter counter(box);
        // A refused value returns false, leaves the value at 1 and raises no Click.
        EXPECT_FALSE(box.setValue(bad)) << bad;
        EXPECT_EQ(box.value(), 1) << bad;
        EXPECT_EQ(counter.clicks, 0) << bad;
    }
}

TEST(CheckBoxControl, HandlerSettingAnotherBoxRunsThatHandlerToo)
{
    // Relays that move together: the master's handler sets the others.
    CheckBoxControl master, slave;
    int slaveClicks = 0;
    QObject::connect(&master, &CheckBoxControl::Click, [&] { slave.setValue(master.value()); });
    QObject::connect(&slave, &CheckBoxControl::Click, [&] { ++slaveClicks; });
    master.setTicked(true);
    EXPECT_TRUE(slave.isTicked());
    EXPECT_EQ(slaveClicks, 1);
    // The master is already ticked, so its handler does not run and the slave's count stays at 1.
    master.setTicked(true);
    EXPECT_EQ(slaveClicks, 1);
}

TEST(CheckBoxControl, GraphicalBoxTogglesOnAClickAnywhere)
{
    CheckBoxControl box("COM -> 1");
    box.setGraphical(true);
    box.resize(100, 40);
    box.show();
    ClickCounter counter(box);
    // The point (90, 35) is near the far corner of the 100x40 box. It shows that a graphical box
    // reacts wherever it is hit.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(90, 35));
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_TRUE(box.isTicked());
    // Grabbing renders the widget, so painting the ticked graphical state is exercised without a
    // visible screen check.
    box.grab(); // paints as a pressed button without complaint
}
} // namespace
