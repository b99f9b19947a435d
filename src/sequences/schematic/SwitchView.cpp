// The schematic window: its controls, loading, activation, help box and closing.
#include "SwitchView.h"

#include "CheckBoxControl.h"
#include "Colors.h"
#include "DesignFonts.h"
#include "FormRegistry.h"
#include "LabelBox.h"
#include "LineSwitch.h"
#include "SwitchFigure.h"
#include "Twips.h"
#include "UserSeq2.h"
#include "WindowRoutines.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The same grey fills the marker frame, so only its circle part shows.
constexpr uint32_t kBackBgr = 0xE0E0E0;
constexpr uint32_t kHelpBackBgr = 0xC0FFFF;
constexpr int kButtonWidth = 495;
constexpr int kButtonHeight = 375;
constexpr int kNewConnectionsLeft = 600;
constexpr int kHelpGap = 20;
constexpr int kHelpWidth = 5500;
constexpr int kHelpHeight = 2500;
constexpr int kPictureSize = 16;
// The drag marker: a frame holding part of a circle.
constexpr int kMarkerWidth = 195;
constexpr int kMarkerHeight = 165;
// The circle runs from 120 twips left of the frame to 255 inside it. The 195-twip frame therefore
// shows its part from 120 to 315 of its 375 twips.
constexpr int kCircleLeft = -120;
constexpr int kCircleWidth = 375;
constexpr int kCircleHeight = 165;
constexpr int kCircleBorderPixels = 2;

void SetBack(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
    // Without auto-fill the palette colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

// A yellow question mark on a clear ground.
QPixmap HelpPicture()
{
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath mark;
    // The text's baseline is at y 14 in the 16-pixel picture.
    mark.addText(3.5, 14, DesignPixelFont(15, FontStyle::Bold), QStringLiteral("?"));
    p.setPen(QPen(Colors::Black, 1));
    p.setBrush(Colors::Yellow);
    p.drawPath(mark);
    return picture;
}

// A blank white sheet with its top-right corner turned down.
QPixmap NewSheetPicture()
{
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Five corners cut off the top-right, and the polyline draws the turned-down fold.
    const QPointF sheet[] = {{2.5, 0.5}, {9.5, 0.5}, {13.5, 4.5}, {13.5, 15.5}, {2.5, 15.5}};
    p.setPen(Colors::Black);
    p.setBrush(Colors::White);
    p.drawPolygon(sheet, 5);
    p.drawPolyline(QPolygonF({{9.5, 0.5}, {9.5, 4.5}, {13.5, 4.5}}));
    return picture;
}

class MarkerCircle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The ellipse is inset by half the pen width, so the 2-pixel stroke is not clipped at the
        // widget's edge.
        const double inset = kCircleBorderPixels / 2.0;
        p.setPen(QPen(WindowTextColor(), kCircleBorderPixels));
        p.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
};

QPushButton *PictureButton(QWidget *parent, const char *name, const QPixmap &picture, const QString &tip,
                           int left)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(picture));
    button->setToolTip(tip);
    // Both buttons stand in the top row at y 0, placed in twips.
    button->setGeometry(TwipsRect(left, 0, kButtonWidth, kButtonHeight));
    return button;
}
} // namespace

SwitchView::SwitchView()
{
    // A tool window with a title and a close button only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBack(this, QPalette::Window, ColorFromBgr(kBackBgr));
    // The figures first, so that the controls stand above the drawing.
    for (int i = 1; i <= kMostSwitches; ++i)
        Switches[size_t(i)] = new SwitchFigure(this);
    buildControls();
}

SwitchView::~SwitchView() = default;

void SwitchView::buildControls()
{
    Command2 = PictureButton(this, "Command2", HelpPicture(), QStringLiteral("Help"), 0);
    Command1 = PictureButton(this, "Command1", NewSheetPicture(), QStringLiteral("New Connections"),
                             kNewConnectionsLeft);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBack(Text1, QPalette::Base, ColorFromBgr(kHelpBackBgr));
    // The filter on the viewport, not the box, sees its mouse presses and double clicks; see
    // eventFilter.
    Text1->viewport()->installEventFilter(this);
    Text1->hide();

    // One label box per entry of Text2, each edit handler bound to its own index k.
    for (size_t k = 0; k < Text2.size(); ++k) {
        QLineEdit *box = MakeLabelBox(this, int(k));
        // textEdited fires only on the user's edits, so the setText calls in Form_Load do not
        // reach Text2_Edited.
        connect(box, &QLineEdit::textEdited, this,
                [this, k](const QString &text) { Text2_Edited(int(k), text); });
        Text2[k] = box;
    }

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->resize(TwipsSize(kMarkerWidth, kMarkerHeight));
    SetBack(Frame1, QPalette::Window, ColorFromBgr(kBackBgr));
    // The marker lets the mouse through, so it does not take the drag away from the view.
    Frame1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1 = new MarkerCircle(Frame1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(TwipsRect(kCircleLeft, 0, kCircleWidth, kCircleHeight));
    Frame1->hide();

    LabelNotes = new QLabel(this);
    LabelNotes->setObjectName(QStringLiteral("LabelNotes"));
    LabelNotes->setTextFormat(Qt::PlainText);
    LabelNotes->setWordWrap(true);
    LabelNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette notePalette = LabelNotes->palette();
    notePalette.setColor(QPalette::WindowText, Colors::DarkRed);
    LabelNotes->setPalette(notePalette);
    LabelNotes->hide();
}

QString SwitchView::DefaultLabel(int box)
{
    static const QString kDefaults[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("COM")};
    // The remainder follows the box layout of LabelBoxOf: 0 is J1 ("1"), 1 is J2 ("2"), 2 is IN
    // ("COM"). For example, box 5 (switch B's IN) gives "COM".
    return kDefaults[box % 3];
}

QPointer<UserSeq2> SwitchView::Editor()
{
    return qobject_cast<UserSeq2 *>(Forms().loaded(QString::fromLatin1(UserSeq2::kName)).data());
}

void SwitchView::Form_Load()
{
    // Every label box goes back to its default caption.
    for (size_t k = 0; k < Text2.size(); ++k)
        Text2[k]->setText(DefaultLabel(int(k)));
}

// A one-switch box offers no help and no "New Connections".
void SwitchView::Form_Activate()
{
    // A view of zero or one switch hides both buttons. With more, the help text is refilled on
    // every activation.
    const bool buttons = NoOfSwitch > 1;
    Command2->setVisible(buttons);
    Command1->setVisible(buttons);
    if (buttons)
        fillHelpText();
}

void SwitchView::Form_QueryUnload(UnloadMode mode, bool &cancel)
{
    const QPointer<UserSeq2> editor = Editor();
    if (mode == UnloadMode::Operator) {
        // The editor's "View Switches" handler hides and unloads the view (or, during a run,
        // hands that to the run).
        if (editor && editor->Check3->isTicked())
            editor->Check3->setTicked(false);
        // A close by the operator is never cancelled here.
        return;
    }
    // Code may not take the view away under a running sequence: the run does it between steps.
    if (editor && editor->RunGoesOn()) {
        // The tag marks the request for the run, and the close is cancelled.
        editor->RunControlTag = RunControl::SchematicClosed;
        cancel = true;
    }
}

void SwitchView::Form_Unload()
{
    // Set first, so placeSchematic sees isUnloading and leaves the window alone.
    unloading_ = true;
    for (int i = 1; i <= kMostSwitches; ++i) {
        SwitchFigure *figure = Switches[size_t(i)];
        // With their label boxes cleared, the figures' PutPortNames skips them from now on.
        figure->FrameJ1 = figure->FrameJ2 = figure->FrameIN = nullptr;
    }
    const QPointer<UserSeq2> editor = Editor();
    if (!editor)
        return;
    editor->SwitchVisible = false;
    UserSeq2::MeLeft = -1;
    // SwitchVisible and MeLeft are set before AdjustWindows is called.
    editor->AdjustWindows();
}

void SwitchView::Command2_Click()
{
    // The help button toggles the box.
    if (Text1->isVisible()) {
        Text1->hide();
        return;
    }
    // The box goes kHelpGap twips below the help button, at its left. Pixel positions are
    // converted to twips for TwipsRect.
    const int top = PixelsToTwips(Command2->y() + Command2->height()) + kHelpGap;
    Text1->setGeometry(TwipsRect(PixelsToTwips(Command2->x()), top, kHelpWidth, kHelpHeight));
    Text1->raise();
    Text1->show();
    Text1->setFocus();
}

// The help box can be dragged about; a double click hides it.
bool SwitchView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text1->viewport())
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        Text1->hide();
        // The double click is consumed, so the box does not also handle it.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress)
        DragControl(Text1, *static_cast<QMouseEvent *>(event));
    return Form::eventFilter(watched, event);
}

void SwitchView::fillHelpText()
{
    static const char *const kLines[] = {
        "To hide 'HELP' DblClick on it or Click '?' Button. The Help window can also be draged.",
        "",
        "To connect lines between ports:",
        "Drag a port (hold mouse down on the port's 'circle')",
        "To another port (Release mouse).",
        "Notes :",
        "  If a line was connected to one of the ports,",
        "  it will be canceled by the new line.",
        "",
        "To delete a line:",
        "Drag one of its ports out of the view switchs screen, or",
        "",
        "Right Click on one of the line's ports.",
        "",
        "Naming Ports and Signal Flow indications:",
        "Free Ports - ports are designated by small text boxes and can be labeld.",
        "When switching is done the free ports that are connected are colored ",
        "with the same color.",
        "",
        "Status of the switch is indicated by the color:",
        "Energize: Red, De-Energized: Blue "};
    QStringList lines;
    for (const char *line : kLines)
        lines.append(QString::fromLatin1(line));
    Text1->setPlainText(lines.join(QLatin1Char('\n')));
}

SwitchFigure *SwitchView::figure(int number) const
{
    if (number < 1 || number > kMostSwitches)
        return nullptr;
    // Only numbers 1 to 8 give a figure; any other gives null.
    return Switches[size_t(number)];
}

LineSwitch *SwitchView::line(int number) const
{
    if (number < 1 || number > int(Lines.size()))
        return nullptr;
    return Lines[size_t(number - 1)];
}

QStringList SwitchView::lineTexts() const
{
    QStringList texts;
    // The texts keep Lines' order, so text i is line number i + 1.
    for (const LineSwitch *line : Lines)
        texts.append(line->PortConn);
    return texts;
}
