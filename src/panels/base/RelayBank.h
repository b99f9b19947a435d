#pragma once
#include "PanelQuirks.h"

#include <QObject>
#include <vector>

class CheckBoxControl;
class QLabel;
class QWidget;
class RelayFigure;

// The relays of a free-control panel as controls: for relay i ("A" + i) the graphical check box
// Check1[i] (ticked = energized), its drawing Relay[i] and its cycle counter LabelCS[i]. The bank
// only shows; the panel decides what a click sends. A click on Check1[i] (or a change of its value
// from code) emits Clicked(i).
class RelayBank : public QObject {
    Q_OBJECT
public:
    RelayBank(QWidget *panel, const PanelQuirks &quirks);

    int relayCount() const { return int(Check1.size()); }

    // Copies a switch-state word into the check boxes (bit i to relay i) while UpdatingFromDevice
    // is raised, so the click handlers redraw without sending. Stops if the panel goes away.
    void ShowStateWord(int word);
    // Caption and colour of relay i from its check box.
    void Recaption(int index);
    // Every relay's caption, colour and drawing from its check box.
    void RecaptionRelays();
    void Draw(int index, bool energized);
    void ShowCounterLabels();
    void ApplyTerminations(TerminationChange change);

    std::vector<CheckBoxControl *> Check1;
    std::vector<RelayFigure *> Relay;
    std::vector<QLabel *> LabelCS;

signals:
    void Clicked(int index);

private:
    QWidget *panel_;
    const char *restCaption_;
    const char *energizedCaption_;
};
