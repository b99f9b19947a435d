/*
 * Checks that an option button runs its Click handler once each time it becomes selected, whether
 * code or the operator selects it, and runs nothing when it loses the selection. It also checks
 * that code may clear an auto-exclusive option.
 */
#include "OptionButtonControl.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
// All three options share one frame, so they form a single auto-exclusive group. The clicks array
// counts the Click signals per option.
struct Group {
    QWidget frame;
    OptionButtonControl *option[3];
    int clicks[3] = {0, 0, 0};
    Group()
    {
        for (int i = 0; i < 3; ++i) {
            option[i] = new OptionButtonControl(QString("Option %1").arg(i), &frame);
            QObject::connect(option[i], &OptionButtonControl::Click, [this, i] { ++clicks[i]; });
        }
    }
};

TEST(OptionButtonControl, SelectingFromCodeRunsTheHandlerOfTheNewOptionOnce)
{
    Group group;
    group.option[1]->setValue(true);
    EXPECT_EQ(group.clicks[1], 1);
    group.option[1]->setValue(true);
    EXPECT_EQ(group.clicks[1], 1) << "already selected: nothing";
    group.option[2]->setValue(true);
    EXPECT_EQ(group.clicks[2], 1);
    // Selecting option 2 removes the selection from option 1 through the group's exclusivity.
    EXPECT_FALSE(group.option[1]->value());
    EXPECT_EQ(group.clicks[1], 1) << "losing the selection runs nothing";
    EXPECT_EQ(group.clicks[0], 0);
}

TEST(OptionButtonControl, OperatorClickTakesTheSamePath)
{
    Group group;
    group.option[0]->click();
    EXPECT_EQ(group.clicks[0], 1);
    group.option[0]->click();
    EXPECT_EQ(group.clicks[0], 1);
    EXPECT_TRUE(group.option[0]->value());
}

TEST(OptionButtonControl, CodeMayClearTheSelectedOption)
{
    Group group;
    group.option[2]->setValue(true);
    // A plain auto-exclusive button cannot be unchecked this way, but setValue(false) leaves the
    // whole group empty and keeps auto-exclusive set.
    group.option[2]->setValue(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(group.option[i]->value()) << i;
    EXPECT_TRUE(group.option[2]->autoExclusive());
    group.option[0]->setValue(true);
    EXPECT_EQ(group.clicks[0], 1);
}
} // namespace
