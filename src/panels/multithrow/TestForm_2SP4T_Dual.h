#pragma once
#include "MultiThrowPanel.h"
#include "WindowNames.h"

class QPushButton;

// Both SP4T switches of a dual-SP4T box as one double-pole four-throw switch: one row of buttons
// sets switch A and switch B to the same port, or both to none, with one command. Opened by the
// dual-SP4T panel, it puts both switches at "Disconnect" when it loads and always returns to that
// panel when it closes; "Back to Main  ('Free-Control')" hands its counter captions back.
class TestForm_2SP4T_Dual : public MultiThrowPanel {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kTestForm_2SP4T_Dual;

    TestForm_2SP4T_Dual();

    QPushButton *Command7 = nullptr; // "Back to Main  ('Free-Control')"

    void Command7_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override { (void)StandardActivate(); }
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;

private:
    void buildLayout();
    void loadIdentity();
};
