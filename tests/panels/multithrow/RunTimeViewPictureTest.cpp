// Pictures of the three run-time views as the operator sees them, saved next to the test program
// (SwitchView_1to4.png, SwitchView_2SP4T.png, SwitchView_2SP6T.png, SwitchView_2SP6T_single.png)
// for a person to look at, with a few pixels checked on a connected and a terminated port row.
#include "RunTimeViewFixture.h"
#include "StateColors.h"
#include "WindowNames.h"

#include <QDir>
#include <QPixmap>

namespace runtimeviewtest {
namespace {

using runtimeview::ViewKind;

struct PictureCase {
    const char *file;
    int16_t boxKind;
    ViewKind view;
    const char *switchName;
    int connectedRow;
    int terminatedRow;
    const char *stateCaption;
};

const PictureCase kPictures[] = {
    {WindowNames::kSwitchView_1to4, 40, ViewKind::Single4, "A", 1, 2, "COM->2"},
    {WindowNames::kSwitchView_2SP4T, 44, ViewKind::Dual4, "B", 6, 5, "COM->3"},
    {WindowNames::kSwitchView_2SP6T, 46, ViewKind::Dual6, "B", 10, 9, "COM->5"},
    {"SwitchView_2SP6T_single", 48, ViewKind::Dual6, "A", 3, 0, "COM->4"},
};

TEST_F(RunTimeViewTest, PicturesShowTheConnectedPathInGreenAndTheOthersTerminated)
{
    for (const PictureCase &c : kPictures) {
        SCOPED_TRACE(c.file);
        RunTimeSwitchView *view = showView(c.boxKind);
        ASSERT_TRUE(view);
        const auto &sw = runtimeview::LayoutOf(c.view).switches.at(c.switchName[0] == 'A' ? 0 : 1);
        const int index = c.boxKind == 40 ? 0 : (c.switchName[0] == 'A' ? 0 : 1);
        views.setStateLabel(c.boxKind, index, c.stateCaption, *StateColors::ForStateText(c.stateCaption));
        for (int row = sw.firstRow; row < sw.firstRow + sw.ports; ++row)
            views.setPortState(c.boxKind, c.switchName, row, row == c.connectedRow);
        eventwaits::Settle(0);

        const QImage picture = view->grab().toImage();
        ASSERT_EQ(picture.size(), view->size() * view->devicePixelRatioF());
        const QString path =
            QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(c.file) + ".png");
        EXPECT_TRUE(picture.save(path)) << path.toStdString();

        const PortPoints &on = view->portTable()[size_t(c.connectedRow)];
        const PortPoints &off = view->portTable()[size_t(c.terminatedRow)];
        const QPointF com = runtimeview::ComEntry(sw);
        EXPECT_EQ(NotConnected(picture, on, com), "");
        EXPECT_EQ(NotTerminated(picture, off, com), "");
        // The connected contact and the middle of its lead are green; the terminated contact's
        // dot is black, its gap shows the back colour and its termination disc is hollow.
        using runtimeview::Point;
        EXPECT_EQ(QColor(picture.pixel(PixelOf(Point(on, 1)))), Colors::BrightGreen);
        EXPECT_EQ(QColor(picture.pixel(PixelOf(Along(Point(on, 3), Point(on, 1), 0.5)))),
                  Colors::BrightGreen);
        EXPECT_EQ(QColor(picture.pixel(PixelOf(Point(off, 1)))), Colors::Black);
        EXPECT_EQ(QColor(picture.pixel(PixelOf(Along(Point(off, 1), Point(off, 0), 0.5)))),
                  Colors::LightGrey);
        EXPECT_EQ(QColor(picture.pixel(PixelOf(Point(off, 2) + QPointF(0, 45)))), Colors::LightGrey);
        // Something black just inside the left edge of the connected row's termination disc: the
        // disc stays drawn although its link is gone.
        EXPECT_TRUE(ColourNear(picture, Point(on, 2) - QPointF(90, 0), Colors::Black));
        // The label above the switch shows its state on the back colour.
        const QLabel *label = view->stateLabel(index);
        if (label->geometry().right() < view->width()) {
            EXPECT_EQ(QColor(picture.pixel(label->geometry().topLeft() + QPoint(2, 2))), Colors::LightGrey);
        }
        views.unloadAll();
        eventwaits::Settle(0);
    }
}

} // namespace
} // namespace runtimeviewtest
