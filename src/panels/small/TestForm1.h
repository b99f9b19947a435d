#pragma once
#include "FreeControlPanel.h"
#include "WindowNames.h"

class QLabel;

// The free-control panel of boxes with a single SPDT relay, "A". It opens the USB box itself
// when it loads (an empty SelectedSN opens the first box found), has no heat alarm and no
// configuration panels, does not count demonstration clicks, and hands box kind 1 to the
// sequence editor.
class TestForm1 : public FreeControlPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm1;
    static constexpr char kDesignModel[] = "HNX-1SPDT-A18";

    TestForm1();

    // Design names of the shared controls.
    QLabel *Label6 = nullptr;        // model name
    QLabel *Label8 = nullptr;        // serial number
    QPushButton *Command3 = nullptr; // "User Sequence"

protected:
    void Form_Load() override { (void)StandardLoad(); }
    void Form_Activate() override { (void)StandardActivate(); }

private:
    void buildLayout();
};
