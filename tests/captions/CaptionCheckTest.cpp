// The caption check on small hand-made windows: each fault is found where it is, and a window
// laid out with room to spare has none.
#include "CaptionCheck.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace captioncheck {
namespace {

// A shown window of 400 x 300 that the case fills with controls.
class CaptionCheckTest : public ::testing::Test {
protected:
    CaptionCheckTest()
    {
        window->resize(400, 300);
        window->show();
    }

    template <class T> T *add(const QString &text, const QRect &where, QWidget *parent = nullptr)
    {
        auto *control = new T(text, parent ? parent : window.get());
        control->setObjectName(text);
        control->setGeometry(where);
        control->show();
        return control;
    }

    std::vector<Fault> faults() const
    {
        std::vector<Fault> found;
        for (const Finding &finding : CheckWindow(*window))
            found.push_back(finding.fault);
        return found;
    }

    std::string details() const
    {
        std::string text;
        for (const Finding &finding : CheckWindow(*window))
            text += std::string(FaultName(finding.fault)) + ": " + finding.detail.toStdString() + "\n";
        return text;
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

TEST_F(CaptionCheckTest, RoomToSpareHasNoFinding)
{
    add<QLabel>("Model Name:", {10, 10, 200, 30});
    add<QPushButton>("Set", {10, 50, 100, 30});
    add<QCheckBox>("On power up", {10, 90, 200, 30});
    auto *wrapped = add<QLabel>("A note long enough to take two lines here", {10, 130, 150, 60});
    wrapped->setWordWrap(true);
    EXPECT_TRUE(faults().empty()) << details();
}

TEST_F(CaptionCheckTest, ANarrowLabelIsTooSmall)
{
    add<QLabel>("Serial Number:", {10, 10, 30, 30});
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::TooSmall}) << details();
}

TEST_F(CaptionCheckTest, AWrappedLabelTooLowForItsLinesIsTooSmall)
{
    auto *wrapped = add<QLabel>("A note long enough to take several lines here", {10, 10, 80, 16});
    wrapped->setWordWrap(true);
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::TooSmall}) << details();
}

TEST_F(CaptionCheckTest, ACheckBoxCountsItsIndicator)
{
    const int textWidth = QFontMetrics(window->font()).horizontalAdvance(QStringLiteral("Count Limit:"));
    add<QCheckBox>("Count Limit:", {10, 10, textWidth + 2, 30}); // room for the text, not the box
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::TooSmall}) << details();
}

TEST_F(CaptionCheckTest, TwoLabelsPaintedOverEachOtherOverlap)
{
    add<QLabel>("Temp-1:", {10, 10, 100, 20});
    add<QLabel>("Temp-2:", {20, 15, 100, 20});
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::Overlap}) << details();
}

TEST_F(CaptionCheckTest, ALabelUnderALaterButtonIsCovered)
{
    add<QLabel>("Address (1 to 255):", {10, 10, 200, 20});
    add<QPushButton>(QString(), {30, 5, 60, 30});
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::Covered}) << details();
}

TEST_F(CaptionCheckTest, ALabelRunningPastItsFrameIsCut)
{
    auto *frame = add<QGroupBox>(QString(), {10, 10, 100, 100});
    add<QLabel>("Standard Switch Configurations:", {10, 40, 250, 20}, frame);
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::CutByContainer}) << details();
}

TEST_F(CaptionCheckTest, AButtonPastTheWindowsEdgeIsOutside)
{
    add<QPushButton>("Exit", {350, 250, 100, 30});
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::OutsideWindow}) << details();
}

TEST_F(CaptionCheckTest, AHiddenControlIsNotLookedAt)
{
    add<QLabel>("Serial Number:", {10, 10, 30, 30})->hide();
    add<QPushButton>("Exit", {350, 250, 100, 30})->hide();
    EXPECT_TRUE(faults().empty()) << details();
}

} // namespace
} // namespace captioncheck
