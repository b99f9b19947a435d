/*
 * Draws the box's switches into a persistent canvas and then redraws one port row at a time on
 * request. The constructor builds the labels from the view's layout. A load calls startDrawing to
 * read the editor and make the canvas, then placeBesideEditor, then DrawViewSwitch for each side;
 * DrawViewSwitch fills the port table and sets drawn_. drawPortState depends on that table and
 * flag, redrawing one row as a green path or a terminated link. paintEvent copies the canvas,
 * clipped to the switches the window shows.
 */
#include "RunTimeSwitchView.h"

#include "Colors.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

using namespace runtimeview;

namespace {
constexpr double kLabelPoints = 8.25;
constexpr double kNameLabelPoints = 9.75;
constexpr int kStateLabelWidth = 2415;
constexpr int kNarrowStateLabelWidth = 2055; // the SP6T view's label above switch A
constexpr int kNameLabelWidth = 1095;
constexpr int kNameLabelHeight = 375;
constexpr int kLabelHeight = 255;
constexpr int kPortLabelWidth = 255;
constexpr int kWidePortLabelWidth = 375; // the SP6T view's label of port 5 of switch A
constexpr int kWidePortLabelRow = 4;

const QColor &BackColor()
{
    return Colors::LightGrey;
}
const QColor &PathColor()
{
    return Colors::BrightGreen;
}

// The view's labels: bold, centred, on the view's own grey.
QLabel *ViewLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &where,
                  double points)
{
    // Setting the Window colour with auto-fill paints the label's own background grey rather than
    // leaving it to the parent.
    QLabel *label = MakeLabel(parent, name, caption, where, DesignFont(points, FontStyle::Bold));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, BackColor());
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}
} // namespace

// layout_ refers to the static layout that LayoutOf keeps, and rows_ starts with one zeroed entry
// per table row.
RunTimeSwitchView::RunTimeSwitchView(ViewKind view)
    : view_(view), layout_(LayoutOf(view)), rows_(size_t(LayoutOf(view).rows))
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BackColor());
    setPalette(palette);
    setAutoFillBackground(true);
    // The window starts at the full canvas width; placeBesideEditor may narrow it later.
    resize(TwipsSize(layout_.canvasWidth, kWindowHeight));
    buildLabels();
}

void RunTimeSwitchView::buildLabels()
{
    const bool two = layout_.switches.size() == 2;
    portLabels_.assign(size_t(layout_.rows), nullptr);
    for (size_t s = 0; s < layout_.switches.size(); ++s) {
        const SwitchLayout &sw = layout_.switches[s];
        // A one-switch view names its state label without a suffix and gets no SW A or SW B name
        // label.
        const QString stateName =
            two ? QStringLiteral("SwitchToLab_%1").arg(s) : QStringLiteral("SwitchToLab");
        const bool narrow = view_ == ViewKind::Dual6 && s == 0;
        const QPointF statePlace = StateLabelPlace(sw);
        stateLabels_[s] =
            ViewLabel(this, stateName, QStringLiteral("DISCONNECT"),
                      TwipsRect(statePlace.x(), statePlace.y(),
                                narrow ? kNarrowStateLabelWidth : kStateLabelWidth, kLabelHeight),
                      kLabelPoints);
        if (two) {
            const QPointF namePlace = NameLabelPlace(sw);
            nameLabels_[s] = ViewLabel(
                this, s == 0 ? QStringLiteral("SwA") : QStringLiteral("SwB"),
                s == 0 ? QStringLiteral("SW A") : QStringLiteral("SW B"),
                TwipsRect(namePlace.x(), namePlace.y(), kNameLabelWidth, kNameLabelHeight), kNameLabelPoints);
        }
        for (int k = 0; k < sw.ports; ++k) {
            const int row = sw.firstRow + k;
            // Labels are named by switch and table row, while the caption restarts at 1 for each
            // switch: port 1 of Dual4 switch B is Label2_4 and shows 1.
            const QString name = QStringLiteral("Label%1_%2").arg(s + 1).arg(row);
            // Only Dual6 switch A's port 5 lands on row 4 (firstRow 0, k 4), and that label gets
            // the wider width.
            const bool wide = view_ == ViewKind::Dual6 && row == kWidePortLabelRow;
            const QPointF place = PortLabelPlace(PortPointsOf(sw, k));
            portLabels_[size_t(row)] = ViewLabel(
                this, name, QString::number(k + 1),
                TwipsRect(place.x(), place.y(), wide ? kWidePortLabelWidth : kPortLabelWidth, kLabelHeight),
                kLabelPoints);
        }
    }
}

QLabel *RunTimeSwitchView::stateLabel(int index) const
{
    if (index < 0 || index >= switchCount())
        return nullptr;
    return stateLabels_[size_t(index)];
}

QLabel *RunTimeSwitchView::portLabel(int row) const
{
    if (row < 0 || row >= layout_.rows)
        return nullptr;
    return portLabels_[size_t(row)];
}

void RunTimeSwitchView::startDrawing()
{
    editor_ = ReadEditorFacts();
    setWindowTitle(editor_.modelText);
    // The picture covers every switch the view can draw, also where the window is narrower.
    const qreal ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    canvas_.create(TwipsSize(layout_.canvasWidth, kWindowHeight), ratio, BackColor());
}

void RunTimeSwitchView::loadBothSwitches()
{
    startDrawing();
    placeBesideEditor();
    // For a box kind this view does not draw, the window is still placed, but drawn_ stays false,
    // so every later drawPortState does nothing.
    if (!DrawsFor(viewKind(), editor().boxKind))
        return;
    DrawViewSwitch(1);
    DrawViewSwitch(2);
}

void RunTimeSwitchView::placeBesideEditor()
{
    // The place is in screen twips, taken from the editor's frame and the box kind; for Dual6 the
    // box kind picks the one-switch or two-switch width.
    const QRectF place = PlaceBesideEditor(view_, editor_.frameTwips, editor_.boxKind);
    move(TwipsToPixels(place.left(), place.top()));
    resize(TwipsSize(place.width(), place.height()));
    // A window cut to the switches its box has (one SP6T of two) hides the other's labels.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->x() >= width())
            child->hide();
}

void RunTimeSwitchView::DrawViewSwitch(int side)
{
    // Nothing is drawn before startDrawing has made the canvas.
    if (side < 1 || side > switchCount() || canvas_.isNull())
        return;
    const SwitchLayout &sw = layout_.switches[size_t(side - 1)];
    DrawFrameBox(sw.frameLeft, kFrameTop, sw.frameWidth, kFrameHeight);
    const int first = sw.firstRow;
    const int last = sw.firstRow + sw.ports;
    // This switch's table rows are filled here, and drawPortState reads only these points.
    for (int k = 0; k < sw.ports; ++k)
        rows_[size_t(first + k)] = PortPointsOf(sw, k);

    // The COM dot is the only green disc at load.
    canvas_.setFillColor(PathColor());
    canvas_.setFillSolid(true);
    canvas_.circle(ComCentre(sw), kDotRadius, PathColor());
    canvas_.setFillColor(Colors::Black);
    // Black dots at P0, P1 and P3 go down before the wires, which are then drawn over them.
    for (int row = first; row < last; ++row)
        for (int point : {0, 1, 3})
            canvas_.circle(Point(rows_[size_t(row)], point), kDotRadius, Colors::Black);
    // Each port's contact stays open at load: P1 joins P3 and P2, and P0 joins COM by its branch,
    // but no line joins P0 and P1.
    for (int row = first; row < last; ++row)
        canvas_.line(Point(rows_[size_t(row)], 1), Point(rows_[size_t(row)], 3), Colors::Black);
    for (int row = first; row < last; ++row) {
        const PortPoints &r = rows_[size_t(row)];
        canvas_.line(Point(r, 0), BranchPoint(r), Colors::Black);
        canvas_.line(BranchPoint(r), ComEntry(sw), Colors::Black);
        canvas_.line(Point(r, 2), Point(r, 1), Colors::Black);
    }
    // Terminations come last, with the fill in the back colour, so each P2 disc hides the end of
    // the P2 to P1 link drawn just before.
    canvas_.setFillColor(BackColor());
    for (int row = first; row < last; ++row)
        DrawTermination(row);
    // drawn_ becomes true once either side is drawn, and update schedules a paint of the new
    // picture.
    drawn_ = true;
    update();
}

void RunTimeSwitchView::DrawFrameBox(int x, int y, int width, int height)
{
    const QPointF topLeft(x, y);
    const QPointF topRight(x + width, y);
    const QPointF bottomLeft(x, y + height);
    const QPointF bottomRight(x + width, y + height);
    canvas_.line(topLeft, topRight, Colors::Black);
    canvas_.line(topLeft, bottomLeft, Colors::Black);
    canvas_.line(bottomLeft, bottomRight, Colors::Black);
    canvas_.line(topRight, bottomRight, Colors::Black);
}

// The disc at P2 is filled with the fill colour in force (the back colour at load), so it covers
// the end of the termination link.
void RunTimeSwitchView::DrawTermination(int row)
{
    const QPointF p2 = Point(rows_[size_t(row)], 2);
    canvas_.circle(p2, kTerminationRadius, Colors::Black);
    const QColor foreground = ButtonTextColor();
    for (const QLineF &segment : ResistorLines(p2))
        canvas_.line(segment.p1(), segment.p2(), foreground);
    for (const QLineF &bar : GroundLines(p2))
        canvas_.line(bar.p1(), bar.p2(), foreground);
}

void RunTimeSwitchView::drawNamedPortState(const QString &SwName, int16_t PortNum, int16_t OnOff)
{
    if (SwName == QLatin1String("A"))
        drawPortState(1, PortNum, OnOff);
    else if (SwName == QLatin1String("B"))
        drawPortState(2, PortNum, OnOff);
}

// The row, not the switch, picks the port: a row of switch B drawn towards A's COM runs across
// the window, as the caller asked.
void RunTimeSwitchView::drawPortState(int side, int16_t PortNum, int16_t OnOff)
{
    if (!drawn_ || side < 1 || side > switchCount())
        return;
    if (PortNum < 0 || PortNum >= layout_.rows || (OnOff != -1 && OnOff != 0))
        return;
    // PortNum, a table row, picks the port, and side picks only the COM the path runs to; Dual6
    // row 6 is switch B's port 1 whatever the side.
    const PortPoints &row = rows_[size_t(PortNum)];
    const QPointF comEntry = ComEntry(layout_.switches[size_t(side - 1)]);
    if (OnOff == -1)
        drawConnected(row, comEntry);
    else
        drawTerminated(row, comEntry);
    update();
}

void RunTimeSwitchView::drawConnected(const PortPoints &row, QPointF comEntry)
{
    const QPointF p0 = Point(row, 0), p1 = Point(row, 1), p2 = Point(row, 2), p3 = Point(row, 3);
    const QPointF branch = BranchPoint(row);
    canvas_.setDrawWidth(1);
    // The termination link from P2 to P1 is erased at width 1, the width it was drawn with, before
    // the path goes on.
    canvas_.line(p2, p1, canvas_.backColor());
    canvas_.setDrawWidth(2);
    // The path runs from the connector P3 through the closed contact P1 to P0, then up the branch
    // to COM, all at width 2.
    for (const QLineF &segment :
         {QLineF(p3, p1), QLineF(p1, p0), QLineF(p0, branch), QLineF(branch, comEntry)})
        canvas_.line(segment.p1(), segment.p2(), PathColor());
    canvas_.setFillColor(PathColor());
    // The green-filled dots come after the path so they sit on top of it; the green fill and width
    // 2 stay in force after return.
    for (const QPointF &dot : {p3, p1, p0})
        canvas_.circle(dot, kDotRadius, PathColor());
}

void RunTimeSwitchView::drawTerminated(const PortPoints &row, QPointF comEntry)
{
    const QPointF p0 = Point(row, 0), p1 = Point(row, 1), p2 = Point(row, 2), p3 = Point(row, 3);
    const QPointF branch = BranchPoint(row);
    const QColor back = canvas_.backColor();
    canvas_.setDrawWidth(2);
    // The green path is first painted over in the back colour at width 2, the width it was drawn
    // with.
    for (const QLineF &segment :
         {QLineF(p3, p1), QLineF(p1, p0), QLineF(p0, branch), QLineF(branch, comEntry)})
        canvas_.line(segment.p1(), segment.p2(), back);
    // The wires come back at width 1 in black, except P1 to P0, which is erased again so the
    // contact shows open; the P2 link is restored.
    canvas_.setDrawWidth(1);
    canvas_.line(p3, p1, Colors::Black);
    canvas_.line(p1, p0, back);
    canvas_.line(p2, p1, Colors::Black);
    canvas_.line(p0, branch, Colors::Black);
    canvas_.line(branch, comEntry, Colors::Black);
    canvas_.setFillColor(Colors::Black);
    canvas_.setDrawWidth(2);
    // The dots go last so they cover the ends of the restored wires.
    for (const QPointF &dot : {p3, p1, p0})
        canvas_.circle(dot, kDotRadius, Colors::Black);
}

void RunTimeSwitchView::paintEvent(QPaintEvent *)
{
    if (canvas_.isNull())
        return;
    QPainter painter(this);
    // A window cut to one switch of two (a single-SP6T box) leaves the other switch outside it;
    // that switch's frame starts within the last pixel of the window, which shows none of it.
    QRect shown = rect();
    // With a single-SP6T box the window is 6900 twips wide and switch B's frame begins at 6895, so
    // the clip ends one pixel left of that frame.
    for (const SwitchLayout &sw : layout_.switches)
        if (sw.frameLeft / double(kTwipsPerPixel) >= width() - 1)
            shown.setRight(std::min(shown.right(), sw.frameLeft / kTwipsPerPixel - 1));
    painter.setClipRect(shown);
    // The image always spans the full canvas width; only the clip limits what reaches the window.
    painter.drawImage(QPointF(0, 0), canvas_.image());
}
