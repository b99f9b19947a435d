// The run-time schematic views as the sequence editor drives them through RunTimeViews: loading
// beside the editor, the state labels, and SetPortState on each view's rows, including rows,
// names and kinds the views do not have.
#include "RunTimeViewFixture.h"
#include "StateColors.h"
#include "SwitchView_1to4.h"
#include "SwitchView_2SP4T.h"
#include "SwitchView_2SP6T.h"
#include "WindowNames.h"

namespace runtimeviewtest {
namespace {

using runtimeview::ViewKind;

// A box kind, the layout its view draws and the window name it loads under; kinds 46 and 48 share
// the 2SP6T window and its layout.
struct KindCase {
    int16_t boxKind;
    ViewKind view;
    const char *name;
};
const KindCase kKinds[] = {
    {40, ViewKind::Single4, WindowNames::kSwitchView_1to4},
    {44, ViewKind::Dual4, WindowNames::kSwitchView_2SP4T},
    {46, ViewKind::Dual6, WindowNames::kSwitchView_2SP6T},
    {48, ViewKind::Dual6, WindowNames::kSwitchView_2SP6T},
};

TEST_F(RunTimeViewTest, AFreshViewShowsEveryPortTerminatedBesideTheEditor)
{
    // Each kind is shown on its own and unloaded before the next, so kinds 46 and 48 each get a
    // fresh 2SP6T window.
    for (const KindCase &c : kKinds) {
        SCOPED_TRACE(c.boxKind);
        RunTimeSwitchView *view = showView(c.boxKind);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->objectName(), c.name);
        EXPECT_TRUE(views.runTimeViewShown(c.boxKind));
        EXPECT_TRUE(view->isDrawn());
        EXPECT_EQ(XyOf(view->portTable()), XyOf(runtimeview::PortTableOf(c.view)));
        // The editor frame in twips is kEditorFrame's pixel rectangle, so the view's outer frame,
        // title bar included, must land on the converted top-left of the layout's place.
        const QRectF place = runtimeview::PlaceBesideEditor(c.view, QRectF(1500, 750, 9000, 6300), c.boxKind);
        EXPECT_EQ(view->frameGeometry().topLeft(), TwipsToPixels(place.left(), place.top()));
        EXPECT_EQ(view->size(), TwipsSize(place.width(), place.height()));
        // Only kind 40 pads its title, with the 32 blanks its 5790-twip width gives.
        const QString title = c.boxKind == 40 ? QString(32, ' ') + kModel : kModel;
        EXPECT_EQ(view->windowTitle(), title);
        for (int index = 0; index < view->switchCount(); ++index)
            EXPECT_EQ(view->stateLabel(index)->text(), "DISCONNECT");
        const QImage &picture = view->picture();
        for (int row = 0; row < int(view->portTable().size()); ++row) {
            // Port labels count 1 to n within each switch: Dual4 row 7 reads 7 % 4 + 1 = 4, Dual6
            // row 11 reads 6.
            EXPECT_EQ(view->portLabel(row)->text(),
                      QString::number(row % (c.view == ViewKind::Dual6 ? 6 : 4) + 1));
            // Each row is read against the COM entry of the switch its row range falls in.
            const int side = SideOfRow(c.view, row);
            EXPECT_EQ(NotTerminated(picture, view->portTable()[size_t(row)], ComOf(c.view, side)), "")
                << "row " << row;
        }
        for (int side = 1; side <= view->switchCount(); ++side) {
            const auto &sw = runtimeview::LayoutOf(c.view).switches[size_t(side - 1)];
            // The COM disc is green even while every port is terminated.
            EXPECT_EQ(QColor(picture.pixelColor(PixelOf(runtimeview::ComCentre(sw)))), Colors::BrightGreen)
                << "COM disc of side " << side;
        }
        // Settling after unloadAll runs the deferred deletes, so the view is gone before the shown
        // check and the next kind.
        views.unloadAll();
        eventwaits::Settle(0);
        EXPECT_FALSE(views.runTimeViewShown(c.boxKind));
    }
}

TEST_F(RunTimeViewTest, TheSingleSp6tWindowShowsOnlySwitchA)
{
    // Kind 48 loads the 2SP6T window at 6900 twips, half the two-switch width, so switch B's label
    // and SwB sit at or past the right edge.
    RunTimeSwitchView *view = showView(48);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->width(), TwipsToPixels(6900));
    EXPECT_GT(view->stateLabel(0)->geometry().right(), 0);
    EXPECT_LE(view->stateLabel(0)->geometry().right(), view->width());
    EXPECT_GE(view->stateLabel(1)->x(), view->width()) << "switch B lies outside the window";
    EXPECT_GE(qobject_cast<SwitchView_2SP6T *>(view)->SwB->x(), view->width());
}

// The editor's box kind decides what a view draws: another box's view draws nothing; the
// two-switch views still take their place, the single-SP4T view keeps its own.
TEST_F(RunTimeViewTest, AViewLoadedForAnotherBoxDrawsNothing)
{
    const struct {
        int16_t editorKind, viewKind;
        bool placed;
    } cases[] = {{44, 40, false}, {40, 44, true}, {40, 46, true}, {44, 48, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.editorKind) + " -> " + std::to_string(c.viewKind));
        openEditor(c.editorKind);
        ASSERT_TRUE(views.showRunTimeView(c.viewKind));
        RunTimeSwitchView *view = viewOf(c.viewKind);
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->isDrawn());
        // An undrawn view's picture is only the back colour, in the same size and format.
        QImage blank(view->picture().size(), view->picture().format());
        blank.fill(Colors::LightGrey);
        EXPECT_EQ(view->picture(), blank);
        // The title is the bare model here, even on view 40, whose drawn title carries 32 blanks.
        EXPECT_EQ(view->windowTitle(), kModel);
        const QPoint beside = TwipsToPixels(8400, 1800);
        EXPECT_EQ(view->frameGeometry().topLeft() == beside, c.placed);
        const QImage before = view->picture();
        views.setPortState(c.viewKind, "A", 0, true);
        EXPECT_EQ(view->picture(), before) << "nothing to draw a port on";
        views.unloadAll();
        eventwaits::Settle(0);
    }
}

// A case of SetPortState: the calls made on a freshly shown view, then the row expected
// connected (with its path to which COM), or none when the picture must not change at all.
struct PortCase {
    const char *what;
    int16_t boxKind;
    // The switch name exactly as passed: case and emptiness matter.
    QString name;
    int row;
    bool connected;
    int drawnRow; // -1: nothing drawn
    // 1 or 2: the switch whose COM entry the connected row's branch must reach; unread when
    // drawnRow is -1.
    int comSide;
};

// The expected row follows the row number, the COM follows the name: kind 44 with "A" and row 5,
// one of B's rows, expects row 5 drawn towards side 1's COM. Rows outside the table, names other
// than "A" or "B" and a lower-case "a" draw nothing; on kind 40 any name reaches its one COM.
const PortCase kPortCases[] = {
    {"single: first port", 40, "A", 0, true, 0, 1},
    {"single: last port", 40, "A", 3, true, 3, 1},
    {"single: its one COM whatever the name", 40, "B", 2, true, 2, 1},
    {"single: a row below the table", 40, "A", -1, true, -1, 0},
    {"single: a row of the dual view's table", 40, "A", 4, true, -1, 0},
    {"single: a row beyond 16 bits", 40, "A", 65536, true, -1, 0},
    {"dual SP4T: A's first port", 44, "A", 0, true, 0, 1},
    {"dual SP4T: B's last port", 44, "B", 7, true, 7, 2},
    {"dual SP4T: the row, not the name, picks the port", 44, "A", 5, true, 5, 1},
    {"dual SP4T: a name in lower case", 44, "a", 0, true, -1, 0},
    {"dual SP4T: an empty name", 44, "", 1, true, -1, 0},
    {"dual SP4T: a row past the table", 44, "B", 8, true, -1, 0},
    {"dual SP4T: a negative row", 44, "B", -1, true, -1, 0},
    {"dual SP6T: A's sixth port", 46, "A", 5, true, 5, 1},
    {"dual SP6T: B's sixth port", 46, "B", 11, true, 11, 2},
    {"dual SP6T: a row past the table", 46, "A", 12, true, -1, 0},
    {"dual SP6T: another switch name", 46, "C", 0, true, -1, 0},
    {"single SP6T: A's first port", 48, "A", 0, true, 0, 1},
    {"terminating a terminated port changes only its dot widths", 44, "A", 1, false, -1, 0},
};

TEST_F(RunTimeViewTest, SetPortStateDrawsTheRowItIsGivenAndIgnoresTheRest)
{
    for (const PortCase &c : kPortCases) {
        SCOPED_TRACE(c.what);
        RunTimeSwitchView *view = showView(c.boxKind);
        ASSERT_TRUE(view);
        const QImage before = view->picture();
        views.setPortState(c.boxKind, c.name, c.row, c.connected);
        const QImage &after = view->picture();
        if (c.drawnRow < 0) {
            // A terminate call may redraw the row's dots, so only a connect that draws nothing
            // must leave the picture equal; in both cases every row must still read terminated.
            if (c.connected) {
                EXPECT_EQ(after, before) << "the picture changed";
            }
            for (int row = 0; row < int(view->portTable().size()); ++row)
                EXPECT_EQ(NotTerminated(after, view->portTable()[size_t(row)],
                                        ComOf(view->viewKind(), SideOfRow(view->viewKind(), row))),
                          "")
                    << "row " << row;
        } else {
            // Rows other than the drawn one are read against their own switch's COM, not comSide.
            for (int row = 0; row < int(view->portTable().size()); ++row) {
                const PortPoints &points = view->portTable()[size_t(row)];
                if (row == c.drawnRow)
                    EXPECT_EQ(NotConnected(after, points, ComOf(view->viewKind(), c.comSide)), "");
                else
                    EXPECT_EQ(NotTerminated(after, points,
                                            ComOf(view->viewKind(), SideOfRow(view->viewKind(), row))),
                              "")
                        << "row " << row;
            }
        }
        views.unloadAll();
        eventwaits::Settle(0);
    }
}

// As a step of a sequence redraws a switch: -1 for the chosen port, 0 for the others; the next
// step moves COM to another port and the first goes back to its termination.
TEST_F(RunTimeViewTest, EveryRowConnectsAndGoesBackToItsTermination)
{
    for (const KindCase &c : kKinds) {
        RunTimeSwitchView *view = showView(c.boxKind);
        ASSERT_TRUE(view);
        const auto &switches = runtimeview::LayoutOf(c.view).switches;
        for (size_t s = 0; s < switches.size(); ++s) {
            const QString name = s == 0 ? "A" : "B";
            const int first = switches[s].firstRow;
            const int ports = switches[s].ports;
            // chosen runs one past the switch's last row; that pass matches no row, so every port
            // is set terminated, and each pass also terminates the row chosen before it.
            for (int chosen = first; chosen <= first + ports; ++chosen) { // the last pass: "DISCONNECT"
                for (int row = first; row < first + ports; ++row)
                    views.setPortState(c.boxKind, name, row, row == chosen);
                for (int row = first; row < first + ports; ++row) {
                    const PortPoints &points = view->portTable()[size_t(row)];
                    // The COM of the switch being driven, which holds every row of that range.
                    const QPointF com = ComOf(c.view, int(s) + 1);
                    const std::string wrong = row == chosen ? NotConnected(view->picture(), points, com)
                                                            : NotTerminated(view->picture(), points, com);
                    EXPECT_EQ(wrong, "") << "kind " << c.boxKind << " switch " << name.toStdString()
                                         << " chosen row " << chosen << ", row " << row;
                }
            }
        }
        views.unloadAll();
        eventwaits::Settle(0);
    }
}

TEST_F(RunTimeViewTest, ConnectingTheSameRowTwiceGivesTheSamePicture)
{
    RunTimeSwitchView *view = showView(44);
    ASSERT_TRUE(view);
    // Connecting an already connected row must not add anything to the picture.
    views.setPortState(44, "B", 6, true);
    const QImage once = view->picture();
    views.setPortState(44, "B", 6, true);
    EXPECT_EQ(view->picture(), once);
}

// The views' own operation takes the flag as the editor's Boolean: -1 or 0, nothing else.
TEST_F(RunTimeViewTest, AFlagOtherThanTrueOrFalseDrawsNothing)
{
    auto *single = qobject_cast<SwitchView_1to4 *>(showView(40));
    ASSERT_TRUE(single);
    // The second showView reopens the editor for kind 44 while the single view stays loaded, so
    // both windows are driven side by side.
    auto *dual = qobject_cast<SwitchView_2SP4T *>(showView(44));
    ASSERT_TRUE(dual);
    for (int16_t flag : {1, -2, 255}) {
        const QImage singleBefore = single->picture();
        // Called on the view itself, bypassing RunTimeViews; the single view takes a row and a
        // flag, the dual view a name, a row and a flag.
        single->SetPortState(0, flag);
        EXPECT_EQ(single->picture(), singleBefore) << flag;
        const QImage dualBefore = dual->picture();
        dual->SetPortState("A", 0, flag);
        EXPECT_EQ(dual->picture(), dualBefore) << flag;
    }
    // -1 connects, so the earlier flags were refused by their value alone.
    single->SetPortState(0, -1);
    EXPECT_EQ(NotConnected(single->picture(), single->portTable()[0], ComOf(ViewKind::Single4, 1)), "");
}

TEST_F(RunTimeViewTest, NothingIsDrawnOnAViewThatIsNotLoaded)
{
    openEditor(44);
    // With no view loaded the call is dropped rather than kept: after loading, row 0 still reads
    // terminated.
    views.setPortState(44, "A", 0, true);
    EXPECT_FALSE(viewOf(44)) << "a port state loads no view";
    EXPECT_FALSE(views.runTimeViewShown(44));
    ASSERT_TRUE(views.showRunTimeView(44));
    EXPECT_EQ(NotTerminated(viewOf(44)->picture(), viewOf(44)->portTable()[0], ComOf(ViewKind::Dual4, 1)),
              "");
}

TEST_F(RunTimeViewTest, KindsWithoutAViewHaveNone)
{
    openEditor(2);
    // None of these kinds has a view: showing fails and the label, port and unload calls change
    // nothing, so none of the four windows is loaded afterwards.
    for (int16_t kind : {0, 2, 4, 8, 41, 47}) {
        EXPECT_FALSE(views.showRunTimeView(kind)) << kind;
        EXPECT_FALSE(views.runTimeViewShown(kind)) << kind;
        views.setStateLabel(kind, 0, "COM->1", Colors::Blue);
        views.setPortState(kind, "A", 0, true);
        views.unloadRunTimeView(kind);
    }
    for (const KindCase &c : kKinds)
        EXPECT_FALSE(viewOf(c.boxKind)) << c.boxKind;
}

// ---- State labels -------------------------------------------------------------------------

QColor TextColourOf(const QLabel *label)
{
    // The label's text colour as set through its palette's WindowText role.
    return label->palette().color(QPalette::WindowText);
}

TEST_F(RunTimeViewTest, LabelsWrittenBeforeTheViewIsShownAppearWhenItIsShown)
{
    for (const KindCase &c : kKinds) {
        SCOPED_TRACE(c.boxKind);
        openEditor(c.boxKind);
        // Kind 40 has one state label; the others have two.
        const int switches = c.boxKind == 40 ? 1 : 2;
        for (int index = 0; index < switches; ++index) {
            const QString caption = QStringLiteral("COM->%1").arg(index + 2);
            // Captions COM->2 and COM->3 are stored by RunTimeViews with their colours while no
            // view exists, then applied when the view loads.
            views.setStateLabel(c.boxKind, index, caption, *StateColors::ForStateText(caption.toStdString()));
        }
        EXPECT_FALSE(viewOf(c.boxKind)) << "a label write loads no view";
        ASSERT_TRUE(views.showRunTimeView(c.boxKind));
        RunTimeSwitchView *view = viewOf(c.boxKind);
        ASSERT_TRUE(view);
        for (int index = 0; index < switches; ++index) {
            const QString caption = QStringLiteral("COM->%1").arg(index + 2);
            EXPECT_EQ(view->stateLabel(index)->text(), caption);
            EXPECT_EQ(TextColourOf(view->stateLabel(index)),
                      StateColors::ForStateText(caption.toStdString()));
        }
        views.unloadAll();
        eventwaits::Settle(0);
    }
}

TEST_F(RunTimeViewTest, LabelsWriteStraightThroughAndOutliveAnUnloadOrTheOperatorsClose)
{
    RunTimeSwitchView *view = showView(46);
    ASSERT_TRUE(view);
    auto *sp6t = qobject_cast<SwitchView_2SP6T *>(view);
    ASSERT_TRUE(sp6t);
    views.setStateLabel(46, 1, "COM->6", *StateColors::ForStateText("COM->6"));
    EXPECT_EQ(sp6t->SwitchToLab[1]->text(), "COM->6");
    // The colour StateColors gives for COM->6, given here in BGR form.
    EXPECT_EQ(TextColourOf(sp6t->SwitchToLab[1]), ColorFromBgr(0xC0C000));
    EXPECT_EQ(sp6t->SwitchToLab[0]->text(), "DISCONNECT");

    sp6t->close(); // the operator's close box: the editor is not told
    eventwaits::Settle(0);
    // A close from the view's own box counts as not shown, just as an unload does.
    EXPECT_FALSE(views.runTimeViewShown(46));
    // Written while the view is closed; after showing again it appears beside the caption set
    // before the close.
    views.setStateLabel(46, 0, "COM->1", *StateColors::ForStateText("COM->1"));
    ASSERT_TRUE(views.showRunTimeView(46));
    auto *again = qobject_cast<SwitchView_2SP6T *>(viewOf(46));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->SwitchToLab[0]->text(), "COM->1");
    EXPECT_EQ(again->SwitchToLab[1]->text(), "COM->6");

    // The same holds across unloadRunTimeView: the reloaded view still shows COM->6.
    views.unloadRunTimeView(46);
    eventwaits::Settle(0);
    ASSERT_TRUE(views.showRunTimeView(46));
    EXPECT_EQ(qobject_cast<SwitchView_2SP6T *>(viewOf(46))->SwitchToLab[1]->text(), "COM->6");
}

TEST_F(RunTimeViewTest, LabelIndicesAViewDoesNotHaveAreIgnored)
{
    const struct {
        int16_t kind;
        int index;
    } cases[] = {{40, 1}, {40, -1}, {44, 2}, {46, -1}, {48, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " index " + std::to_string(c.index));
        RunTimeSwitchView *view = showView(c.kind);
        ASSERT_TRUE(view);
        views.setStateLabel(c.kind, c.index, "COM->3", Colors::Green);
        for (int index = 0; index < view->switchCount(); ++index)
            EXPECT_EQ(view->stateLabel(index)->text(), "DISCONNECT");
        views.unloadAll();
        eventwaits::Settle(0);
    }
}

TEST_F(RunTimeViewTest, TheViewsCarryTheirControlNames)
{
    RunTimeSwitchView *single = showView(40);
    ASSERT_TRUE(single);
    auto *sp4t = qobject_cast<SwitchView_1to4 *>(single);
    ASSERT_TRUE(sp4t);
    // Arrayed controls carry their element in the object name, as Label1_3 and SwitchToLab_0;
    // sizes compare in converted twips.
    EXPECT_EQ(sp4t->SwitchToLab->objectName(), "SwitchToLab");
    EXPECT_EQ(sp4t->Label1[3]->objectName(), "Label1_3");
    EXPECT_EQ(sp4t->SwitchToLab->size(), TwipsSize(2415, 255));

    auto *dual = qobject_cast<SwitchView_2SP6T *>(showView(46));
    ASSERT_TRUE(dual);
    EXPECT_EQ(dual->SwitchToLab[0]->objectName(), "SwitchToLab_0");
    // The two state labels of the SP6T view differ in width: 2055 twips for A, 2415 for B.
    EXPECT_EQ(dual->SwitchToLab[0]->size(), TwipsSize(2055, 255));
    EXPECT_EQ(dual->SwitchToLab[1]->size(), TwipsSize(2415, 255));
    EXPECT_EQ(dual->SwA->text(), "SW A");
    EXPECT_EQ(dual->SwB->text(), "SW B");
    EXPECT_EQ(dual->Label1[4]->size(), TwipsSize(375, 255));
    EXPECT_EQ(dual->Label2[11]->objectName(), "Label2_11");
    // Label2[11] is B's sixth port, placed at that row's port label spot: 100 left of its point 3,
    // at y 4114.
    EXPECT_EQ(dual->Label2[11]->text(), "6");
    EXPECT_EQ(dual->Label2[11]->pos(), TwipsToPixels(12170 - 100, 4114));
    // Lookup by object name must find the very member the view exposes.
    EXPECT_EQ(dual->findChild<QLabel *>("SwB"), dual->SwB);
}

} // namespace
} // namespace runtimeviewtest
