// Editing the schematic with the mouse and in the label boxes; every edit goes to the editor's
// line and label store at once.
#include "SwitchView.h"

#include "FormMsg.h"
#include "FormRegistry.h"
#include "LineSwitch.h"
#include "PortConn.h"
#include "SequenceStore.h"
#include "SwitchFigure.h"
#include "Twips.h"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

namespace {
// Around a port's drawing point, in twips: a press within 250 takes the port, a release within
// 200 drops on it; a drag further than 1250 across or 510 up or down takes the line away.
constexpr double kPressRadiusSquared = 62500;
constexpr double kReleaseRadiusSquared = 40000;
constexpr double kDragAwayAcross = 1250;
constexpr double kDragAwayUpDown = 510;
constexpr int kLabelsReset = 18; // "New Connections" gives switches A to F their default labels

QPointF Twips(const QMouseEvent &event)
{
    return event.position() * kTwipsPerPixel;
}

double DistanceSquared(QPointF at, Point port)
{
    const double dx = at.x() - port.x;
    const double dy = at.y() - port.Y;
    return dx * dx + dy * dy;
}
} // namespace

// The first port, from the `from`-th in the search order (switches from "A", within a switch J1,
// IN, J2), whose point lies closer than the radius.
std::optional<QString> SwitchView::portNear(QPointF twips, double radiusSquared, int from) const
{
    int index = 0;
    for (int s = 1; s <= std::min<int>(NoOfSwitch, kMostSwitches); ++s) {
        for (const QString &name : kPortNames) {
            if (index++ < from)
                continue;
            const QString id = PortIdOf(s, name);
            const std::optional<Point> point = portPoint(id);
            if (point && DistanceSquared(twips, *point) < radiusSquared)
                return id;
        }
    }
    return std::nullopt;
}

int SwitchView::lineAt(const QString &portId) const
{
    for (size_t i = 0; i < Lines.size(); ++i)
        if (EndsAt(Lines[i]->PortConn, portId))
            return int(i + 1);
    return 0;
}

void SwitchView::placeMarker(QPointF twips)
{
    const QPoint centre = TwipsToPixels(twips.x(), twips.y());
    Frame1->move(centre - QPoint(Frame1->width() / 2, Frame1->height() / 2));
}

void SwitchView::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = Twips(*event);
    const std::optional<QString> pressed = portNear(at, kPressRadiusSquared);
    if (!pressed)
        return;
    PointedPort = *pressed;
    AnchorPort = PointedPort;
    PressedPortPoint = *portPoint(PointedPort);
    if (const int line = lineAt(PointedPort))
        AnchorPort = FarEnd(Lines[size_t(line - 1)]->PortConn, PointedPort);
    placeMarker(at);
    Frame1->raise();
    Frame1->show();
    if (event->button() == Qt::LeftButton)
        Dragging = true;
    else
        RightPressed = true;
}

void SwitchView::mouseMoveEvent(QMouseEvent *event)
{
    if (Dragging)
        placeMarker(Twips(*event));
}

// The second press of a double click starts nothing; its release finds no press to finish.
void SwitchView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void SwitchView::mouseReleaseEvent(QMouseEvent *event)
{
    Frame1->hide();
    const QPointF at = Twips(*event);
    if (RightPressed) {
        RightPressed = false;
        if (!Survives([this] { rightRelease(); }))
            return;
    }
    if (!Dragging)
        return;
    Dragging = false;
    if (dropOnPort(at))
        return;
    const bool away = std::abs(at.x() - PressedPortPoint.x) > kDragAwayAcross ||
                      std::abs(at.y() - PressedPortPoint.Y) > kDragAwayUpDown;
    if (!away)
        return;
    if (const int line = lineAt(AnchorPort)) {
        DelLine(line);
        RedrawAfterEdit();
    }
}

// A right press on a connected port asks before its line goes.
void SwitchView::rightRelease()
{
    const int line = lineAt(AnchorPort);
    if (line == 0)
        return;
    const AliveCheck alive(*this);
    const QPointer<FormMsg> question = Forms().form<FormMsg>(QString::fromLatin1(FormMsg::kName));
    if (!question)
        return;
    const bool yes = question->AskBeside(*this, FormMsg::Question(PointedPort));
    if (!alive.stillHere() || !yes)
        return;
    // The question let events run: the line may have moved in the list meanwhile.
    if (const int now = lineAt(AnchorPort)) {
        DelLine(now);
        RedrawAfterEdit();
    }
}

// A drop on a port of another switch than the anchor's: lines at either port go, and the line
// from the anchor to that port is drawn.
bool SwitchView::dropOnPort(QPointF at)
{
    int from = 0;
    while (const std::optional<QString> port = portNear(at, kReleaseRadiusSquared, from)) {
        from = SwitchNumberOf(*port) * 3; // the next switch's ports (one port per switch can be near)
        PointedPort = *port;
        if (SwitchNumberOf(PointedPort) == SwitchNumberOf(AnchorPort))
            continue;
        removeLinesAt(PointedPort, AnchorPort);
        AddLine();
        RedrawAfterEdit();
        return true;
    }
    return false;
}

void SwitchView::removeLinesAt(const QString &a, const QString &b)
{
    for (int i = int(Lines.size()); i >= 1; --i) {
        const QString &text = Lines[size_t(i - 1)]->PortConn;
        if (EndsAt(text, a) || EndsAt(text, b))
            DelLine(i);
    }
}

// The whole schematic drawn anew after an edit and the lines written to the store. The pairs
// are traced again too, so the colours never show a path the edit has cut.
void SwitchView::RedrawAfterEdit()
{
    clearDrawing();
    DrawSwitchs();
    DrawLines();
    colourPairs();
    storeLines();
}

void SwitchView::storeLines()
{
    SequenceStore &store = SeqStore();
    store.NoOfLines = NoOfLines;
    for (int i = 1; i <= NoOfLines; ++i)
        store.SetLine(i, Lines[size_t(i - 1)]->PortConn);
}

// A label typed by the operator is stored at once; texts the program puts in are not.
void SwitchView::Text2_Edited(int index, const QString &text)
{
    if (index < 0 || index >= int(Text2.size()))
        return;
    SeqStore().SetPort(index + 1, text);
}

void SwitchView::Command1_Click()
{
    SeqStore().NoOfLines = 0;
    InitView();
    for (int k = 0; k < kLabelsReset; ++k) {
        Text2[size_t(k)]->setText(DefaultLabel(k));
        Text2_Edited(k, DefaultLabel(k));
    }
}
