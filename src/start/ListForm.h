#pragma once
#include "DialogForm.h"
#include "WindowNames.h"

class QLabel;
class QListWidget;
class QPushButton;

// The box picker: lists the supported USB boxes by serial number when several are plugged in.
// "O.K" hands the chosen serial number to the hub panel (its property WindowProperties::kSN_Selected);
// "Cancel" or the close box cancel the choice and bring the start window back.
class ListForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kListForm;
    static constexpr char kTitle[] = "Quorvane   ZO Zureve Ruverevido";
    static constexpr char kRecoveryEntry[] = "SN unknown: Firmware Recovery is Required";
    static constexpr char kRecoveryMessage[] = "Firmware of current unit appears to be damaged, please "
                                               "disconnect all other units before starting firmware recovery";

    ListForm();

    void Command1_Click(); // "O.K" (and a double click on an entry)
    void Command2_Click(); // "Cancel"

    QLabel *Label1 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;
    // The close cancels the choice and shows the start window again: no box is reached.
    CloseWaits OperatorCloseWaits() const override { return CloseWaits::ForTheExchange; }

private:
    void listSupportedBoxes(const std::string &list);
    void cancelChoice();
};
