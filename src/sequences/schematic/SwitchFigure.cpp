/*
 * Paints one SPDT switch as a child widget laid over the view, with all coordinates in twips.
 * DrawSwitch computes the geometry with FigureAt and shows the widget. paintEvent then draws the
 * frame, and once SetON_OFF has run it also draws the arm and caption through the shared relay
 * painter. PutPortNames places the label boxes of ports without a line, and Clear hides the figure
 * until the next DrawSwitch.
 */
#include "SwitchFigure.h"

#include "Colors.h"
#include "FigureCanvas.h"
#include "SpdtRelayPainter.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace {
constexpr uint32_t kFreeThrowBgr = 0xC0C0C0;
// Three pixels expressed in twips, so the arm keeps a 3-pixel width.
constexpr double kArmWidth = 3 * kTwipsPerPixel;
constexpr int kMarginPixels = 2;       // room for the box's right and bottom edges
constexpr int kCaptionTwips = 160;     // 8 points
constexpr double kTextBoxTwips = 3000; // wide enough for any caption

// The screen's width over its height, handed to CircleRadii with every circle. It is 1 when there
// is no screen or its height is 0, so the division cannot hit zero.
double ScreenAspect(const QWidget &widget)
{
    const QScreen *screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    if (!screen || screen->geometry().height() == 0)
        return 1;
    return double(screen->geometry().width()) / screen->geometry().height();
}

QFont CaptionFont(const QWidget &view, bool bold)
{
    QFont font = view.font();
    // The size is given in the painter's twip units, so captions are 160 twips high.
    font.setPixelSize(kCaptionTwips);
    font.setBold(bold);
    // Bold captions (the relay name in paintState) are also underlined; port captions are neither.
    font.setUnderline(bold);
    return font;
}

void PrintAt(QPainter &p, QPointF topLeft, const QString &text)
{
    // The box is far larger than any caption and aligned top-left, so the text starts exactly at
    // topLeft.
    p.drawText(QRectF(topLeft, QSizeF(kTextBoxTwips, kCaptionTwips * 2)), Qt::AlignLeft | Qt::AlignTop, text);
}

void Circle(QPainter &p, QPointF centre, double radius, double aspect)
{
    const QSizeF radii = CircleRadii(radius, aspect);
    p.drawEllipse(centre, radii.width(), radii.height());
}
} // namespace

SwitchFigure::SwitchFigure(QWidget *view) : QWidget(view)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

Point SwitchFigure::GetPortCord(const QString &Port) const
{
    return PortPoint(g_, Port);
}

void SwitchFigure::PutPortNames(const QString &)
{
    // All three boxes are hidden first; only ports without a line are shown again, and a null box
    // is skipped.
    for (QLineEdit *box : {FrameJ1, FrameIN, FrameJ2})
        if (box)
            box->hide();
    const struct {
        QLineEdit *box;
        int16_t lineNo;
        int x;
    } ports[] = {{FrameJ1, J1_LineNo, g_.J1}, {FrameJ2, J2_LineNo, g_.J2}, {FrameIN, IN_LineNo, g_.C}};
    for (const auto &port : ports) {
        // A port whose line number is not 0 keeps its box hidden.
        if (!port.box || port.lineNo != 0)
            continue;
        // For example, a port at x 1000 with a 400-twip box puts the box's left at 800, its top on
        // the figure's bottom edge.
        const QPointF at = LabelBoxAt(g_, port.x, kLabelBoxWidth);
        port.box->move(TwipsToPixels(at.x(), at.y()));
        port.box->show();
    }
}

void SwitchFigure::SetON_OFF(int16_t OnOff)
{
    state = OnOff;
    // The arm follows drawnState_. A later write to the public state alone changes nothing drawn
    // until the next SetON_OFF.
    drawnState_ = OnOff;
    armDrawn_ = true;
    update();
}

void SwitchFigure::DrawSwitch(int x1, int y1, int w, int h, const QString &UpLow)
{
    g_ = FigureAt(x1, y1, w, h);
    upLow_ = UpLow;
    aspect_ = ScreenAspect(*this);
    // Line numbers restart at 0, so the view must set them after DrawSwitch and before
    // PutPortNames.
    J1_LineNo = J2_LineNo = IN_LineNo = 0;
    drawn_ = true;
    // A fresh figure shows no arm until SetON_OFF.
    armDrawn_ = false;
    // The margin leaves room for the box's right and bottom edges.
    ShowFigureOver(*this, TwipsRect(x1, y1, w, h), kMarginPixels);
}

void SwitchFigure::Clear()
{
    drawn_ = false;
    armDrawn_ = false;
    hide();
}

void SwitchFigure::paintEvent(QPaintEvent *)
{
    if (!drawn_)
        return;
    QPainter p(this);
    PaintInViewTwips(p, *this);
    paintFrame(p);
    if (armDrawn_)
        paintState(p);
}

void SwitchFigure::paintFrame(QPainter &p) const
{
    // The caption font comes from the parent view the figure was made with.
    const QWidget &view = *parentWidget();
    p.setPen(QPen(WindowTextColor(), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(g_.x1, g_.y1, g_.w, g_.h));
    // Termination 1 is drawn with N = +1 and termination 2 with N = -1, so both ground arms point
    // toward the middle.
    for (const auto &[T, N] : {std::pair{g_.T1, 1}, std::pair{g_.T2, -1}}) {
        const TerminationSymbol t = TerminationAt(g_, T, N);
        p.drawLine(t.lead);
        p.drawPolyline(t.zigzag.data(), int(t.zigzag.size()));
        p.drawLine(t.groundLead);
        p.drawLine(t.arm);
        for (const QLineF &bar : t.bars)
            p.drawLine(bar);
    }
    const double yR = g_.yR;
    Circle(p, {double(g_.T1), yR}, g_.r, aspect_);
    Circle(p, {double(g_.T2), yR}, g_.r, aspect_);
    // Before the arm is drawn the three port circles are drawn here; afterwards PaintSpdtRelay
    // draws them in paintState.
    if (!armDrawn_)
        for (int x : {g_.C, g_.J1, g_.J2})
            Circle(p, {double(x), yR}, g_.r, aspect_);
    const QFont font = CaptionFont(view, false);
    p.setFont(font);
    const PortCaptions at =
        PortCaptionsAt(g_, upLow_, QFontMetricsF(font).horizontalAdvance(QStringLiteral("COM")));
    PrintAt(p, at.com, QStringLiteral("COM"));
    PrintAt(p, at.one, QStringLiteral("1"));
    PrintAt(p, at.two, QStringLiteral("2"));
}

void SwitchFigure::paintState(QPainter &p) const
{
    // The caption text and colour follow drawnState_; only a state of exactly 1 reads "Com -> 2".
    const NameCaption caption = NameCaptionFor(Name.isEmpty() ? QChar() : Name.at(0), drawnState_);
    const double yR = g_.yR;
    SpdtRelayGeometry geometry{
        {double(g_.C), yR},  {double(g_.J1), yR}, {double(g_.J2), yR}, {double(g_.T1), yR},
        {double(g_.T2), yR}, kArmWidth,           double(g_.r),        aspect_};
    SpdtRelayLook look;
    look.energized = drawnState_ == 1;
    look.terminationsVisible = false; // the figure draws its own, above the row
    look.armColor = ColorFromBgr(caption.colorBgr);
    look.freeThrowColor = ColorFromBgr(kFreeThrowBgr);
    look.portCircleColor = WindowTextColor();
    PaintSpdtRelay(p, geometry, look);
    // The termination points' circles lie over the ends of the free throw's link.
    p.setPen(QPen(WindowTextColor(), 0));
    p.setBrush(Qt::NoBrush);
    Circle(p, {double(g_.T1), yR}, g_.r, aspect_);
    Circle(p, {double(g_.T2), yR}, g_.r, aspect_);

    p.setFont(CaptionFont(*parentWidget(), true));
    p.setPen(ColorFromBgr(caption.colorBgr));
    // The caption's corner comes from the relay letter, as NameCaptionAt places A, D, E and F
    // differently from the rest.
    PrintAt(p, NameCaptionAt(g_, Name.isEmpty() ? QChar() : Name.at(0)), caption.text);
}
