#pragma once
// The run-time schematic views under test: a stand-in for the sequence editor (the window the
// views read when they load), the views reached through RunTimeViews, and what a test reads of a
// view's picture: whether a port row is drawn connected or terminated.
#include "Colors.h"
#include "EventWaits.h"
#include "Form.h"
#include "FormRegistry.h"
#include "RunTimeSwitchView.h"
#include "RunTimeViewLayout.h"
#include "RunTimeViews.h"
#include "SequenceEditorFacts.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>
#include <string>

namespace runtimeviewtest {

// What the views read of the editor: its model label, its place and its box kind.
class EditorStandIn : public Form {
public:
    EditorStandIn()
    {
        Label15 = new QLabel(this);
        Label15->setObjectName(QStringLiteral("Label15"));
    }
    QLabel *Label15;
};

inline const QString kModel = QStringLiteral("VK-2SP6T-A12");
// The editor's outer frame in pixels: 1500, 750, 9000 x 6300 twips.
inline const QRect kEditorFrame(100, 50, 600, 420);

class RunTimeViewTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Forms().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The editor, loaded for a box of that kind at kEditorFrame.
    EditorStandIn *openEditor(int16_t boxKind, const QString &model = kModel)
    {
        EditorStandIn *editor =
            Forms().form<EditorStandIn>(QString::fromLatin1(WindowNames::kUserSeq2)).data();
        editor->setProperty(WindowProperties::kNoOfSwitch, int(boxKind));
        editor->Label15->setText(model);
        editor->setGeometry(kEditorFrame);
        return editor;
    }

    // The loaded view of that kind (null when there is none).
    static RunTimeSwitchView *viewOf(int16_t boxKind)
    {
        const char *name = boxKind == runtimeview::kSingleSp4tKind ? WindowNames::kSwitchView_1to4
                           : boxKind == runtimeview::kDualSp4tKind ? WindowNames::kSwitchView_2SP4T
                                                                   : WindowNames::kSwitchView_2SP6T;
        return qobject_cast<RunTimeSwitchView *>(Forms().loaded(QString::fromLatin1(name)).data());
    }

    // The editor for that kind, and its view shown.
    RunTimeSwitchView *showView(int16_t boxKind)
    {
        openEditor(boxKind);
        EXPECT_TRUE(views.showRunTimeView(boxKind)) << "kind " << boxKind;
        eventwaits::Settle(0);
        return viewOf(boxKind);
    }

    RunTimeViews views;
};

// ---- Reading a picture ------------------------------------------------------------------------

// The pixel of a point in twips.
inline QPoint PixelOf(QPointF twips)
{
    return TwipsToPixels(twips.x(), twips.y());
}

// Whether `colour` is on a pixel within one pixel of the point.
inline bool ColourNear(const QImage &image, QPointF twips, const QColor &colour)
{
    const QPoint centre = PixelOf(twips);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.rect().contains(p) && QColor(image.pixel(p)) == colour)
                return true;
        }
    return false;
}

inline QPointF Along(QPointF from, QPointF to, double t)
{
    return from + (to - from) * t;
}

// The places that tell a row's drawing: its connector lead (P3 to P1), its contact gap (P1 to
// P0), its termination link (P2 to P1) and its branch towards `com` (near the branch point, where
// no other row's line runs).
struct RowSpots {
    QPointF lead, gap, link, branch;
};

inline RowSpots SpotsOf(const PortPoints &row, QPointF comEntry)
{
    using runtimeview::Point;
    return {Along(Point(row, 3), Point(row, 1), 0.5), Along(Point(row, 1), Point(row, 0), 0.5),
            Along(Point(row, 2), Point(row, 1), 0.5), Along(runtimeview::BranchPoint(row), comEntry, 0.3)};
}

// Empty when the row is drawn connected to COM at `comEntry`; else what is wrong.
inline std::string NotConnected(const QImage &image, const PortPoints &row, QPointF comEntry)
{
    const RowSpots s = SpotsOf(row, comEntry);
    const QColor &green = Colors::BrightGreen;
    std::string wrong;
    if (!ColourNear(image, s.lead, green))
        wrong += " lead not green;";
    if (!ColourNear(image, s.gap, green))
        wrong += " contact gap not closed in green;";
    if (!ColourNear(image, s.branch, green))
        wrong += " branch to COM not green;";
    if (ColourNear(image, s.link, Colors::Black))
        wrong += " termination link still drawn;";
    return wrong;
}

// Empty when the row is drawn terminated with its branch to COM at `comEntry`; else what is wrong.
inline std::string NotTerminated(const QImage &image, const PortPoints &row, QPointF comEntry)
{
    const RowSpots s = SpotsOf(row, comEntry);
    const QColor &green = Colors::BrightGreen;
    std::string wrong;
    if (!ColourNear(image, s.lead, Colors::Black) || ColourNear(image, s.lead, green))
        wrong += " lead not black;";
    if (ColourNear(image, s.gap, Colors::Black) || ColourNear(image, s.gap, green))
        wrong += " contact gap not open;";
    if (!ColourNear(image, s.link, Colors::Black))
        wrong += " termination link missing;";
    if (!ColourNear(image, s.branch, Colors::Black) || ColourNear(image, s.branch, green))
        wrong += " branch to COM not black;";
    return wrong;
}

// A port table as plain numbers, for comparing tables.
inline std::vector<std::array<int32_t, 12>> XyOf(const std::vector<PortPoints> &table)
{
    std::vector<std::array<int32_t, 12>> xy;
    for (const PortPoints &row : table)
        xy.push_back(row.xy);
    return xy;
}

// The COM entry of switch `side` (1 or 2) of the view.
inline QPointF ComOf(runtimeview::ViewKind view, int side)
{
    return runtimeview::ComEntry(runtimeview::LayoutOf(view).switches.at(size_t(side - 1)));
}

// The switch whose rows hold `row`.
inline int SideOfRow(runtimeview::ViewKind view, int row)
{
    const auto &switches = runtimeview::LayoutOf(view).switches;
    return switches.size() == 2 && row >= switches[1].firstRow ? 2 : 1;
}

} // namespace runtimeviewtest
