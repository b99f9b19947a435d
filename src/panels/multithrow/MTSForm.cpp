#include "MTSForm.h"

#include "CheckBoxControl.h"
#include "ConnectionRoad.h"
#include "DeviceRouting.h"
#include "DialogService.h"
#include "FormTimers.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"
#include "SharedDrivers.h"
#include "SharedState.h"
#include "TransferSwitchFigure.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kWidthTwips = 11900;
constexpr int kHeightTwips = 9300;
constexpr int kHeightBelowNote = 1000; // a box without switch C ends this far below the note
constexpr int kSwitchAreaWidth = 3000;
constexpr int kSwitchAreaHeight = 3300;
constexpr int kNoteLeft = 300;
constexpr int kNoteTop = 8600;
// Where each switch's title and toggle hang in the window; a box without switch C shows its note
// at C's place.
constexpr QPoint kSwitchPlaces[] = {{300, 1650}, {3600, 1650}, {1800, 5100}};
// The path squares' top-left corners: switch A's in the window, B's and C's in their frames.
// The frames lie so that every square keeps switch A's offset from its title.
constexpr QPoint kSquareA{1560, 3255};
constexpr QPoint kSquareInFrame{1200, 1695};
constexpr QPoint kSquareBelowTitle = kSquareA - kSwitchPlaces[0];
constexpr char kOneSwitchToken[] = "1MTS";
constexpr char kThreeSwitchToken[] = "3MTS";
constexpr char kThreeSwitchNote[] = " Switches A,B,C move independently.";
constexpr char kTwoSwitchNote[] = " Switches A,B move independently.";

bool Holds(const QString &text, const char *token)
{
    return text.contains(QLatin1String(token), Qt::CaseSensitive);
}

PanelQuirks TransferQuirks()
{
    PanelQuirks quirks;
    quirks.relayCount = 3;
    quirks.counterCount = 3;
    quirks.boxKindForModel = [](const QString &model) -> int16_t {
        return Holds(model, kThreeSwitchToken) ? 3 : 2;
    };
    quirks.demoCounters = {1, {{1, MTSForm::kDemoHighlightedCount}}};
    quirks.ethernetConfigModels = {{}, "VK", {}};
    quirks.usbTerminations = {};
    quirks.ethernetTerminations = {};
    quirks.restCaption = "State 1";
    quirks.energizedCaption = "State 2";
    return quirks;
}
} // namespace

MTSForm::MTSForm() : FreeControlPanel(TransferQuirks())
{
    Label6 = ModelLabel;
    Label8 = SerialLabel;
    setWindowTitle(QString::fromLatin1(kDesignCaption));
    buildLayout();
}

int MTSForm::SwitchCount() const
{
    const QString model = ModelLabel->text();
    if (Holds(model, kOneSwitchToken))
        return 1;
    return Holds(model, kThreeSwitchToken) ? 3 : 2;
}

void MTSForm::buildLayout()
{
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    PlaceChromeRow(QStringLiteral("Main Control"), {}, {4500, 1140});
    PSFrame->hide();

    FrameSwitchB = new QFrame(this);
    FrameSwitchB->setObjectName(QStringLiteral("FrameSwitchB"));
    FrameSwitchC = new QFrame(this);
    FrameSwitchC->setObjectName(QStringLiteral("FrameSwitchC"));
    placeSwitch(0, this, "Label44");
    placeSwitch(1, FrameSwitchB, "Label3");
    placeSwitch(2, FrameSwitchC, "Label1");

    Label22 = AddLabel("Label22", QStringLiteral("Note:"));
    Label25 = AddLabel("Label25", QString::fromLatin1(kThreeSwitchNote));
    Place(Label22, kNoteLeft, kNoteTop, 600, 300);
    Place(Label25, kNoteLeft + 600, kNoteTop, 4500, 300);

    PlaceIdentityColumn(7200, 1300);
    Place(SequenceButton, 7200, 4200, 4300, 450);
}

// One switch's controls in its area (the window for switch A, its frame for B and C): title,
// state toggle, drawing and counter.
void MTSForm::placeSwitch(int index, QWidget *area, const char *titleName)
{
    const QPoint place = kSwitchPlaces[index];
    QPoint origin; // the area's top-left corner in the window
    QPoint square = kSquareA;
    if (area != this) {
        square = kSquareInFrame;
        origin = place + kSquareBelowTitle - kSquareInFrame;
        Place(area, origin.x(), origin.y(), kSwitchAreaWidth, kSwitchAreaHeight);
    }
    const int left = place.x() - origin.x();
    const int top = place.y() - origin.y();
    MakeLabel(area, QString::fromLatin1(titleName), QStringLiteral("RF Switch ") + QChar(char('A' + index)),
              TwipsRect(left + 600, top, 1800, 300), DesignFont(kDesignDefaultPoints, FontStyle::Bold));
    Check1[std::size_t(index)]->setParent(area);
    Check1[std::size_t(index)]->setGeometry(TwipsRect(left + 600, top + 330, 1500, 420));
    // The bank's SPDT drawing stays hidden: a transfer switch draws its paths instead.
    Relay[std::size_t(index)]->hide();
    auto *figure = new TransferSwitchFigure(area);
    figure->setObjectName(QStringLiteral("TransferSwitch_%1").arg(index));
    figure->placeSquareAt(square);
    figures_.push_back(figure);
    LabelCS[std::size_t(index)]->setParent(area);
    LabelCS[std::size_t(index)]->setGeometry(TwipsRect(left + 150, top + 2650, 2400, 330));
    LabelCS[std::size_t(index)]->hide();
}

// ---- Load and activation ---------------------------------------------------------------------

void MTSForm::Form_Load()
{
    SharedState &shared = Module1();
    if (shared.FirmwareRecoveryMode)
        return;
    if (!IsEthernet()) {
        if (shared.MainCaption.empty())
            shared.MainCaption = kDesignCaption;
        if (!IsDemo() && Dev_Check_Connection() <= 0) {
            const AliveCheck alive(*this);
            Dialogs().messageBox(QString::fromLatin1(kNotFoundMessage), MsgButtons::OK, MsgIcon::Information);
            if (alive.stillHere())
                Unload();
            return;
        }
    }
    // The last step of the load: nothing after it to skip when the window closed meanwhile.
    static_cast<void>(StandardLoad());
}

void MTSForm::Form_Activate()
{
    if (StandardActivate())
        resendStates();
}

// The model read by the chrome decides how many switches show, before the first poll.
void MTSForm::ChromeShown()
{
    applyModelLayout();
    redrawSwitches();
}

void MTSForm::applyModelLayout()
{
    const int switches = SwitchCount();
    FrameSwitchB->setVisible(switches > 1);
    Label22->setVisible(switches > 1);
    Label25->setVisible(switches > 1);
    if (switches == 3) {
        FrameSwitchC->show();
        Label25->setText(QString::fromLatin1(kThreeSwitchNote));
        Place(Label22, kNoteLeft, kNoteTop, 600, 300);
        Place(Label25, kNoteLeft + 600, kNoteTop, 4500, 300);
        setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
        return;
    }
    // Without switch C the note takes its place and the window ends below it.
    FrameSwitchC->hide();
    Label25->setText(QString::fromLatin1(kTwoSwitchNote));
    const QPoint noteAt = kSwitchPlaces[2];
    Place(Label22, noteAt.x(), noteAt.y(), 600, 300);
    Place(Label25, noteAt.x() + 600, noteAt.y(), 4500, 300);
    setFixedSize(TwipsSize(kWidthTwips, noteAt.y() + kHeightBelowNote));
}

// Sends the states shown to the switches the box has, when they are the box's own: a state that
// no read confirmed (no answer, or no 24 V supply) is never sent back.
void MTSForm::resendStates()
{
    RecaptionRelays();
    redrawSwitches();
    if (!RelaysShowTheBox() || Module1().UpdatingFromDevice != 0)
        return;
    const AliveCheck alive(*this);
    SetPollTimer(false);
    for (int i = 0; i < SwitchCount(); ++i) {
        RunGuarded([this, i] { SendRelay(i, Check1[std::size_t(i)]->isTicked() ? 1 : 0); });
        if (!alive.stillHere())
            return;
    }
    SetPollTimer(true);
}

// ---- Drawing ---------------------------------------------------------------------------------

void MTSForm::DrawRelay(int index, bool energized)
{
    FreeControlPanel::DrawRelay(index, energized);
    if (index >= 0 && index < int(figures_.size()))
        figures_[std::size_t(index)]->setPaths(transferswitch::PathsFor(energized, ModelLabel->text()));
}

void MTSForm::redrawSwitches()
{
    for (int i = 0; i < int(figures_.size()); ++i)
        DrawRelay(i, Check1[std::size_t(i)]->isTicked());
}

void MTSForm::AfterEthernetPoll()
{
    FreeControlPanel::AfterEthernetPoll();
    redrawSwitches();
}
