// The schematic's drawing: loading from the store, the layout, the lines, the states and the
// colouring of the free-port pairs.
#include "SwitchView.h"

#include "LabelBox.h"
#include "LineSwitch.h"
#include "PortConn.h"
#include "SchematicPaths.h"
#include "SequenceStore.h"
#include "SwitchFigure.h"
#include "Twips.h"
#include "UserSeq2.h"
#include "ViewLayout.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace {
// Both are in twips: the gap below the lowest row of label boxes, and the notes' margin at the
// left and right.
constexpr int kNotesGap = 60;
constexpr int kNotesMargin = 120;

// A stored label as a box holds it: at most three characters, no control characters.
QString LabelFromStore(const QString &stored)
{
    // For example, "ANT1" becomes "ANT", and a tab inside the label becomes a space.
    QString label = stored.left(3);
    for (QChar &ch : label)
        if (ch.unicode() < 0x20)
            ch = QLatin1Char(' ');
    return label;
}

QString UpDown(int number)
{
    // Switches 1 and 2 get "UP" and every later switch gets "DN".
    return number <= 2 ? QStringLiteral("UP") : QStringLiteral("DN");
}
} // namespace

void SwitchView::InitView()
{
    // NoOfSwitch must be copied before loadLines, since drawnSwitches depends on it; with no
    // editor, the earlier value stays.
    if (const QPointer<UserSeq2> editor = Editor())
        NoOfSwitch = editor->NoOfSwitch;
    loadLines();
    loadLabels();
    clearDrawing();
    DrawSwitchs();
    DrawLines();
    SwitchOnOFF();
}

void SwitchView::loadLines()
{
    for (LineSwitch *line : Lines) {
        // deleteLater frees the line only when control returns to the event loop, so it is hidden
        // now.
        line->hide();
        line->deleteLater();
    }
    Lines.clear();
    NoOfLines = 0;
    const SequenceStore &store = SeqStore();
    QStringList stored;
    for (int i = 1; i <= store.NoOfLines; ++i) {
        try {
            stored.append(store.GetLine(i));
        } catch (const std::out_of_range &) {
            // An index the store rejects still takes a place, so the later lines keep their
            // positions.
            stored.append(QString());
        }
    }
    // The lines are checked against the switches the layout draws, which is none for 5 to 7, not
    // against NoOfSwitch.
    const CheckedLines checked = CheckLines(stored, drawnSwitches());
    for (const QString &text : checked.kept)
        appendLine(text);
    notes_ = checked.notes;
}

void SwitchView::loadLabels()
{
    const SequenceStore &store = SeqStore();
    // At most 24 boxes are filled; boxes past the stored count keep their text.
    const int count = std::min<int>(store.NoOfPortNames, int(Text2.size()));
    for (int k = 1; k <= count; ++k) {
        try {
            Text2[size_t(k - 1)]->setText(LabelFromStore(store.GetPort(k)));
        } catch (const std::out_of_range &) {
            Text2[size_t(k - 1)]->clear();
        }
    }
}

void SwitchView::clearDrawing()
{
    for (int i = 1; i <= kMostSwitches; ++i)
        Switches[size_t(i)]->Clear();
    for (LineSwitch *line : Lines)
        line->Clear();
    for (QLineEdit *box : Text2)
        box->hide();
}

int SwitchView::drawnSwitches() const
{
    return int(LayoutFor(NoOfSwitch).figures.size());
}

void SwitchView::DrawSwitchs()
{
    // The clamp keeps the figure index within 1 to 8.
    const int switches = std::clamp<int>(NoOfSwitch, 0, kMostSwitches);
    for (int i = 1; i <= switches; ++i) {
        SwitchFigure *figure = Switches[size_t(i)];
        figure->Name = QString(SwitchLetter(i));
        // Switch 2, for example, takes boxes 3, 4 and 5.
        figure->FrameJ1 = Text2[size_t(3 * (i - 1))];
        figure->FrameJ2 = Text2[size_t(3 * (i - 1) + 1)];
        figure->FrameIN = Text2[size_t(3 * (i - 1) + 2)];
    }
    const ViewLayout layout = LayoutFor(NoOfSwitch);
    setFixedSize(TwipsSize(layout.windowWidth, layout.windowHeight));
    const QFontMetricsF metrics(font());
    setWindowTitle(CenteredTitle(ModelName, layout.windowWidth, [&metrics](const QString &text) {
        // The font measures in pixels; the product is in twips, to match windowWidth.
        return metrics.horizontalAdvance(text) * kTwipsPerPixel;
    }));
    for (const FigurePlace &place : layout.figures)
        Switches[size_t(place.number)]->DrawSwitch(place.x1, place.y1, kFigureWidth, kFigureHeight,
                                                   place.up ? QStringLiteral("UP") : QStringLiteral("LOW"));
    placeNotes();
}

// The notes stand under the lowest row of label boxes.
void SwitchView::placeNotes()
{
    const ViewLayout layout = LayoutFor(NoOfSwitch);
    int bottom = 0;
    for (const FigurePlace &place : layout.figures)
        bottom = std::max(bottom, place.y1 + kFigureHeight + kLabelBoxHeight);
    const int top = bottom + kNotesGap;
    LabelNotes->setGeometry(TwipsRect(kNotesMargin, top, layout.windowWidth - 2 * kNotesMargin,
                                      std::max(0, layout.windowHeight - top)));
    LabelNotes->setText(notes_.join(QLatin1Char('\n')));
    LabelNotes->setToolTip(LabelNotes->text());
    LabelNotes->setVisible(!notes_.isEmpty());
}

void SwitchView::DrawLines()
{
    for (size_t i = 0; i < Lines.size(); ++i) {
        LineSwitch *line = Lines[i];
        const QString ends[] = {FirstEnd(line->PortConn), SecondEnd(line->PortConn)};
        // A line end on a switch outside 1 to 8 leaves its SW null.
        line->SW1 = figure(SwitchNumberOf(ends[0]));
        line->SW2 = figure(SwitchNumberOf(ends[1]));
        for (const QString &end : ends) {
            SwitchFigure *at = figure(SwitchNumberOf(end));
            if (!at)
                continue;
            const QString port = PortNameOf(end);
            // Any port name other than J1 or J2 counts as IN.
            int16_t &lineNo = port == QLatin1String("J1")   ? at->J1_LineNo
                              : port == QLatin1String("J2") ? at->J2_LineNo
                                                            : at->IN_LineNo;
            lineNo = int16_t(i + 1);
        }
        line->DrawPortConn();
    }
    // The arms lie on top of the lines (the figures stand above every line).
    const int switches = std::clamp<int>(NoOfSwitch, 0, kMostSwitches);
    for (int s = 1; s <= switches; ++s)
        Switches[size_t(s)]->SetON_OFF(Switches[size_t(s)]->state);
}

void SwitchView::SetState(int SwNo, int OnOff)
{
    if (SwNo < 1 || SwNo > kMostSwitches)
        return;
    // The state is only stored here; SwitchOnOFF draws it.
    Switches[size_t(SwNo)]->state = int16_t(OnOff);
}

void SwitchView::SwitchOnOFF()
{
    const int switches = std::clamp<int>(NoOfSwitch, 0, kMostSwitches);
    for (int s = 1; s <= switches; ++s)
        Switches[size_t(s)]->SetON_OFF(Switches[size_t(s)]->state);
    colourPairs();
}

// Traces the pairs in the states drawn, shows the free ports' boxes and colours them.
void SwitchView::colourPairs()
{
    const int switches = std::clamp<int>(NoOfSwitch, 0, kMostSwitches);
    SchematicState state;
    // The trace uses the drawn count, so 5 to 7 switches trace as none.
    state.noOfSwitch = drawnSwitches();
    for (int s = 1; s <= switches; ++s)
        state.states[size_t(s)] = Switches[size_t(s)]->drawnState();
    state.lines = lineTexts();
    FreePortPairs = ::FreePortPairs(state);
    for (int s = 1; s <= switches; ++s)
        if (Switches[size_t(s)]->isDrawn())
            Switches[size_t(s)]->PutPortNames(UpDown(s));
    // The colours depend on whether any line exists.
    const auto colors = LabelBoxColors(FreePortPairs, NoOfLines != 0);
    for (int box = 0; box < 3 * switches; ++box)
        SetLabelBoxColor(Text2[size_t(box)], colors[size_t(box)]);
}

void SwitchView::appendLine(const QString &portConn)
{
    auto *line = new LineSwitch(this);
    line->PortConn = portConn;
    line->lower(); // under the figures and the controls
    Lines.push_back(line);
    // NoOfLines always equals Lines.size() after this.
    NoOfLines = int16_t(Lines.size());
}

void SwitchView::AddLine()
{
    // AnchorPort and PointedPort must be set first; "AJ1" and "BIN" give "AJ1-BIN".
    appendLine(AnchorPort + QLatin1Char('-') + PointedPort);
}

void SwitchView::DelLine(int LinetoDel)
{
    if (LinetoDel < 1 || LinetoDel > int(Lines.size()))
        return;
    LineSwitch *line = Lines[size_t(LinetoDel - 1)];
    line->hide();
    line->deleteLater();
    Lines.erase(Lines.begin() + (LinetoDel - 1));
    NoOfLines = int16_t(Lines.size());
}

std::optional<Point> SwitchView::portPoint(const QString &portId) const
{
    const SwitchFigure *at = figure(SwitchNumberOf(portId));
    // No point is given for an undrawn switch or for a port name outside kPortNames.
    if (!at || !at->isDrawn() || !kPortNames.contains(PortNameOf(portId)))
        return std::nullopt;
    return at->GetPortCord(PortNameOf(portId));
}
