// The caption check on small hand-made windows: each fault is found where it is, and a window
// laid out with room to spare has none.
#include "CaptionCheck.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace captioncheck {
namespace {

// A shown window of 400 x 300 that the case fills with controls.
class CaptionCheckTest : public ::testing::Test {
protected:
    // The window member already exists when this body runs. Sizing and showing it first gives the
    // check a laid-out window, and a control only counts once it is visible (hidden ones are
    // skipped; see the last case).
    CaptionCheckTest()
    {
        window->resize(400, 300);
        window->show();
    }

    // The object name is set to the caption so a finding's detail can name the control; an empty
    // caption gives an empty name. The explicit show() is needed because a widget added to a
    // parent that is already shown stays hidden until shown. The parent owns the returned control.
    template <class T> T *add(const QString &text, const QRect &where, QWidget *parent = nullptr)
    {
        auto *control = new T(text, parent ? parent : window.get());
        control->setObjectName(text);
        control->setGeometry(where);
        control->show();
        return control;
    }

    // The check runs afresh on each call, and the faults keep the check's order, so EXPECT_EQ also
    // compares order and count.
    std::vector<Fault> faults() const
    {
        std::vector<Fault> found;
        for (const Finding &finding : CheckWindow(*window))
            found.push_back(finding.fault);
        return found;
    }

    // Runs the check a second time; it is only streamed into the message of a failing expectation.
    std::string details() const
    {
        std::string text;
        for (const Finding &finding : CheckWindow(*window))
            text += std::string(FaultName(finding.fault)) + ": " + finding.detail.toStdString() + "\n";
        return text;
    }

    // Deleting this window deletes every control added to it, so replacing it clears a case's
    // controls.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

TEST_F(CaptionCheckTest, RoomToSpareHasNoFinding)
{
    add<QLabel>("Model Name:", {10, 10, 200, 30});
    add<QPushButton>("Set", {10, 50, 100, 30});
    add<QCheckBox>("On power up", {10, 90, 200, 30});
    // At 150 wide the text breaks into lines, and 60 high gives those lines room, so wrapping
    // alone is no fault.
    auto *wrapped = add<QLabel>("A note long enough to take two lines here", {10, 130, 150, 60});
    wrapped->setWordWrap(true);
    EXPECT_TRUE(faults().empty()) << details();
}

TEST_F(CaptionCheckTest, ANarrowLabelIsTooSmall)
{
    // Thirty pixels cannot hold "Serial Number:" in the default font.
    add<QLabel>("Serial Number:", {10, 10, 30, 30});
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::TooSmall}) << details();
}

TEST_F(CaptionCheckTest, AWrappedLabelTooLowForItsLinesIsTooSmall)
{
    // At 80 wide the text needs several lines, but 16 high holds about one.
    auto *wrapped = add<QLabel>("A note long enough to take several lines here", {10, 10, 80, 16});
    wrapped->setWordWrap(true);
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::TooSmall}) << details();
}

TEST_F(CaptionCheckTest, ACheckBoxCountsItsIndicator)
{
    // The check box inherits the window's font, so this measures exactly its text. Two spare
    // pixels cover the text but not the style's indicator and spacing, which alone make it too
    // small.
    const int textWidth = QFontMetrics(window->font()).horizontalAdvance(QStringLiteral("Count Limit:"));
    add<QCheckBox>("Count Limit:", {10, 10, textWidth + 2, 30}); // room for the text, not the box
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::TooSmall}) << details();
}

TEST_F(CaptionCheckTest, TwoLabelsPaintedOverEachOtherOverlap)
{
    add<QLabel>("Temp-1:", {10, 10, 100, 20});
    // The rectangles share x 20..110 and y 15..30.
    add<QLabel>("Temp-2:", {20, 15, 100, 20});
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::Overlap}) << details();
}

TEST_F(CaptionCheckTest, ALabelUnderALaterButtonIsCovered)
{
    add<QLabel>("Address (1 to 255):", {10, 10, 200, 20});
    // The empty caption leaves the button nothing to be too small for. The later sibling is
    // stacked above, and it spans y 5..35 over the label's y 10..30.
    add<QPushButton>(QString(), {30, 5, 60, 30});
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::Covered}) << details();
}

TEST_F(CaptionCheckTest, ALabelRunningPastItsFrameIsCut)
{
    auto *frame = add<QGroupBox>(QString(), {10, 10, 100, 100});
    // The label's coordinates are relative to the frame: x 10..260 against a width of 100. With no
    // title there is nothing to cross.
    add<QLabel>("Standard Switch Configurations:", {10, 40, 250, 20}, frame);
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::CutByContainer}) << details();
}

TEST_F(CaptionCheckTest, AButtonPastTheWindowsEdgeIsOutside)
{
    // The button's right edge is 350 + 100 = 450, past the width of 400. Its bottom, 280, stays
    // within 300.
    add<QPushButton>("Exit", {350, 250, 100, 30});
    EXPECT_EQ(faults(), std::vector<Fault>{Fault::OutsideWindow}) << details();
}

// Frames and shapes show what lies under them, but their edges are lines: an edge through a
// caption (or a bordered label's box) is found whichever is painted first, unless an opaque
// caption painted after the line hides it; a control lying on a frame's title is found.
TEST_F(CaptionCheckTest, EdgesAndTitles)
{
    // A plain box frame with no text, whose edges are lines lineWidth pixels thick.
    const auto shape = [](QWidget *parent, const QRect &where, int lineWidth) {
        auto *frame = new QFrame(parent);
        frame->setObjectName(QStringLiteral("Shape"));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(lineWidth);
        frame->setGeometry(where);
        frame->show();
        return frame;
    };
    // With its background filled, the label hides whatever lies under it.
    const auto opaque = [](QLabel *label) {
        label->setAutoFillBackground(true);
        return label;
    };
    const struct {
        const char *name;
        std::function<void()> build;
        std::vector<Fault> expected;
    } cases[] = {
        {"a frame painted after a title reaches into its text",
         [this, &opaque] {
             opaque(add<QLabel>("4PDT", {100, 30, 80, 30}))->setAlignment(Qt::AlignCenter);
             // The group box's right edge, at 5 + 125 = 130, falls inside the label's x 100..180
             // and is painted after it.
             add<QGroupBox>("Supply:", {5, 5, 125, 60});
         },
         {Fault::CrossedByEdge}},
        {"a frame painted before a see-through label runs through its text",
         [this] {
             add<QGroupBox>("Supply:", {5, 5, 125, 60});
             // The same edge at x 130 lies under a label spanning x 100..250 that paints no
             // background.
             add<QLabel>("Model Name:", {100, 30, 150, 20});
         },
         {Fault::CrossedByEdge}},
        {"a shape's edge through a label",
         [this, &shape] {
             add<QLabel>("Set Name:", {20, 20, 150, 20});
             // The shape's left edge at x 60 passes through the label's x 20..170, and its y
             // 10..110 covers the label's y 20..40.
             shape(window.get(), {60, 10, 200, 100}, 1);
         },
         {Fault::CrossedByEdge}},
        {"a shape's edge through a bordered label's box, clear of its text",
         [this, &shape] {
             auto *model = add<QLabel>("VK", {20, 20, 200, 30});
             model->setFrameShape(QFrame::Box);
             model->setAlignment(Qt::AlignCenter);
             // The right edge near x 40 lies inside the label's box (x 20..220), while the centred
             // "VK" sits far from it.
             shape(window.get(), {10, 10, 30, 100}, 1);
         },
         {Fault::CrossedByEdge}},
        {"an opaque title laid on a shape's top edge hides the line",
         [this, &shape, &opaque] {
             shape(window.get(), {10, 40, 300, 150}, 2);
             // The label's y 28..56 covers the two-pixel top edge at y 40, and it is opaque and
             // painted later.
             opaque(add<QLabel>("DPDT", {120, 28, 80, 28}))->setAlignment(Qt::AlignCenter);
         },
         {}},
        {"a label inside a shape, clear of its edges",
         [this, &shape] {
             shape(window.get(), {10, 10, 300, 150}, 2);
             // The label's x 30..180 and y 30..50 lie within the shape, clear of its edges.
             add<QLabel>("RF Switch A", {30, 30, 150, 20});
         },
         {}},
        {"a bordered counter box across a frame's title",
         [this] {
             auto *counter = add<QLabel>("0", {80, 95, 120, 18});
             counter->setFrameShape(QFrame::Box);
             counter->setAlignment(Qt::AlignCenter);
             // The counter's lower right, x 160..200 and y 110..113, reaches into the top of the
             // box where its title sits.
             add<QGroupBox>("Standard Switch Configurations:", {160, 110, 230, 100});
         },
         {Fault::CrossesTitle}},
        {"a bordered label inside a frame, up over its title",
         [this] {
             auto *frame = add<QGroupBox>("SW A:", {10, 10, 200, 150});
             // At frame-relative y 2 the label reaches up into the title band.
             auto *counter = add<QLabel>("0", {20, 2, 40, 30}, frame);
             counter->setFrameShape(QFrame::Box);
             counter->setAlignment(Qt::AlignCenter);
         },
         {Fault::CrossesTitle}},
        {"a button under a frame's title, clear of it",
         [this] {
             auto *frame = add<QGroupBox>("SW A:", {10, 10, 200, 150});
             // At frame-relative y 40 the button sits below the title.
             add<QPushButton>("Set", {10, 40, 60, 30}, frame);
         },
         {}},
    };
    for (const auto &c : cases) {
        // This must come before build(): the lambdas capture this, so add() places controls in
        // whatever window is current when it runs.
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        window->show();
        c.build();
        EXPECT_EQ(faults(), c.expected) << c.name << "\n" << details();
    }
}

TEST_F(CaptionCheckTest, AHiddenControlIsNotLookedAt)
{
    // These are the controls that were too small and outside the window earlier; hidden, they
    // yield nothing.
    add<QLabel>("Serial Number:", {10, 10, 30, 30})->hide();
    add<QPushButton>("Exit", {350, 250, 100, 30})->hide();
    EXPECT_TRUE(faults().empty()) << details();
}

} // namespace
} // namespace captioncheck
