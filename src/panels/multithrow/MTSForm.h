#pragma once
#include "FreeControlPanel.h"
#include "WindowNames.h"

#include <vector>

class QFrame;
class QLabel;
class TransferSwitchFigure;

// The panel of boxes with one, two or three transfer switches "A", "B" and "C" (models
// "VK-1MTS-18", "VK-2MTS-..." and "VK-3MTS-..."). Each switch has two states, "State 1" and
// "State 2", the bits 0 to 2 of the box's state word; the relay bank's check boxes toggle them
// and each switch's drawing shows the paths of its state. The model's token decides how many
// switches the panel shows ("1MTS", "3MTS", anything else two) and which paths a state draws
// (the "-18" boxes are wired the other way round).
//
// Every activation sends the states the panel shows to the switches the box has, when those
// states are the box's own (the last read got them); the switches a box lacks are sent nothing.
class MTSForm : public FreeControlPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kMTSForm;
    static constexpr char kDesignCaption[] = "Quorvane -  ZO Zureve Ruverevido    (Ver C0)";
    static constexpr char kNotFoundMessage[] =
        "USB Device is not found!\r\nPlease Reconnect the USB Device and Run the Program again.";
    static constexpr int32_t kDemoHighlightedCount = 10'000'001;

    MTSForm();

    // The switches the shown model has (1, 2 or 3).
    int SwitchCount() const;
    // The drawing of switch i.
    TransferSwitchFigure *Figure(int index) const { return figures_.at(std::size_t(index)); }

    QLabel *Label6 = nullptr; // model name
    QLabel *Label8 = nullptr; // serial number
    QFrame *FrameSwitchB = nullptr;
    QFrame *FrameSwitchC = nullptr;
    QLabel *Label22 = nullptr; // "Note:"
    QLabel *Label25 = nullptr; // the note's text

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void ChromeShown() override;

    void DrawRelay(int index, bool energized) override;
    void AfterEthernetPoll() override;

private:
    void buildLayout();
    void placeSwitch(int index, QWidget *area, const char *titleName);
    void applyModelLayout();
    void redrawSwitches();
    void resendStates();

    std::vector<TransferSwitchFigure *> figures_;
};
