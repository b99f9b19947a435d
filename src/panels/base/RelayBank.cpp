/*
 * Builds, for each relay a panel's quirks ask for, a graphical check box and an SPDT drawing on
 * the panel, plus hidden cycle-counter labels. The box's state word enters through ShowStateWord,
 * which ticks the boxes under a raised UpdatingFromDevice; Recaption and RecaptionRelays then turn
 * each tick into caption, colour and drawing. The two captions are kept as the quirks' pointers,
 * so their texts must outlive the bank.
 */
#include "RelayBank.h"

#include "CheckBoxControl.h"
#include "Colors.h"
#include "CounterDisplay.h"
#include "DesignFonts.h"
#include "RelayFigure.h"
#include "SharedState.h"
#include "StateColors.h"

#include <QLabel>
#include <QPointer>

namespace {
// Raises UpdatingFromDevice while code copies the box's state into the check boxes.
class UpdatingFromDeviceScope {
public:
    // Saves the flag's current value and raises it to -1; the destructor puts back the saved value
    // rather than 0, so a scope opened while the flag is already raised leaves it raised, and any
    // early return still restores it.
    UpdatingFromDeviceScope() : previous_(Module1().UpdatingFromDevice) { Module1().UpdatingFromDevice = -1; }
    ~UpdatingFromDeviceScope() { Module1().UpdatingFromDevice = previous_; }
    UpdatingFromDeviceScope(const UpdatingFromDeviceScope &) = delete;
    UpdatingFromDeviceScope &operator=(const UpdatingFromDeviceScope &) = delete;

private:
    int16_t previous_;
};
} // namespace

RelayBank::RelayBank(QWidget *panel, const PanelQuirks &quirks)
    : QObject(panel), panel_(panel), restCaption_(quirks.restCaption),
      energizedCaption_(quirks.energizedCaption)
{
    const QFont captionFont = DesignFont(8.25, FontStyle::Bold);
    for (int i = 0; i < quirks.relayCount; ++i) {
        auto *box = new CheckBoxControl(QString::fromLatin1(restCaption_), panel);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->setGraphical(true);
        box->setBackColor(Colors::White);
        box->setForeColor(StateColors::AtRest());
        box->setFont(captionFont);
        // Each lambda captures its own i, so the box at position 2 emits Clicked(2).
        connect(box, &CheckBoxControl::Click, this, [this, i] { emit Clicked(i); });
        Check1.push_back(box);

        auto *figure = new RelayFigure(QStringLiteral("RF Switch ") + QChar(char('A' + i)), panel);
        figure->setObjectName(QStringLiteral("Relay_%1").arg(i));
        Relay.push_back(figure);
    }
    // A negative counterCount means one counter per relay: relayCount 3 with counterCount -1 gives
    // three labels.
    const int counters = quirks.counterCount < 0 ? quirks.relayCount : quirks.counterCount;
    for (int i = 0; i < counters; ++i) {
        auto *label = new QLabel(QStringLiteral("Cycle Count: 900,000,000"), panel);
        label->setObjectName(QStringLiteral("LabelCS_%1").arg(i));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setToolTip(QStringLiteral("Cycle Count"));
        label->hide();
        LabelCS.push_back(label);
    }
}

void RelayBank::ShowStateWord(int word)
{
    QPointer<QWidget> panel(panel_);
    UpdatingFromDeviceScope updating;
    for (int i = 0; i < relayCount(); ++i) {
        // Bit i of the word: word 5 (binary 101) ticks relays 0 and 2 and unticks relay 1.
        Check1[i]->setTicked((word >> i) & 1);
        // A tick can run the click path, which may close the panel; the guarded pointer is then
        // null and the loop stops, while the scope still restores the flag.
        if (!panel)
            return;
    }
}

void RelayBank::Recaption(int index)
{
    CheckBoxControl *box = Check1[index];
    const bool ticked = box->isTicked();
    box->setText(QString::fromLatin1(ticked ? energizedCaption_ : restCaption_));
    box->setForeColor(ticked ? StateColors::Energized() : StateColors::AtRest());
}

void RelayBank::RecaptionRelays()
{
    // The drawing follows too, so that it never contradicts the check box above it.
    for (int i = 0; i < relayCount(); ++i) {
        Recaption(i);
        Draw(i, Check1[i]->isTicked());
    }
}

void RelayBank::Draw(int index, bool energized)
{
    // Out-of-range indices and empty entries are ignored.
    if (index >= 0 && index < int(Relay.size()) && Relay[index])
        Relay[index]->setEnergized(energized);
}

void RelayBank::ShowCounterLabels()
{
    const auto &counters = Module1().SwitchCounters;
    // Stops at the shorter of the labels and the shared counts; label i shows count i.
    for (int i = 0; i < int(LabelCS.size()) && i < int(counters.size()); ++i)
        ShowCounter(LabelCS[i], counters[i]);
}

void RelayBank::ApplyTerminations(TerminationChange change)
{
    // None leaves every drawing as it is; any other change hides the terminations unless it is
    // Show.
    if (change == TerminationChange::None)
        return;
    for (RelayFigure *figure : Relay)
        figure->setTerminationsVisible(change == TerminationChange::Show);
}
