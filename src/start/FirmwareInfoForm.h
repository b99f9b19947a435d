#pragma once
#include "Form.h"
#include "WindowNames.h"

#include <QString>
#include <array>

class QLabel;
class QPushButton;

// The firmware window: the model, serial number and firmware of the USB box, and "Update
// Firmware", which takes one of three paths by the box's firmware text: the external upgrade
// program with the file ("ID121" boxes), the same program without it ("ID95" boxes), or the
// in-program loader (FWForm) for every other box and for a box under recovery. A panel opens it
// from its "(fw)" label; the start window opens it to recover a box whose firmware is damaged.
//
// No path restarts the box before the chosen file has been read and checked whole.
class FirmwareInfoForm : public Form {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kFirmware;
    static constexpr char kTitle[] = "Firmware - Info.";
    static constexpr char kMakerWebSite[] = "www.quorvane.com";
    static constexpr char kSupportAddress[] = "support@quorvane.com";
    static constexpr char kUnplugOthers[] = "Please unplug all USB Devices - except the target one";
    static constexpr char kIllegalFileName[] = "Illegal File Name";
    static constexpr char kDialogTitle[] = "Select .hex File";

    FirmwareInfoForm();

    void Command1_Click(); // "Update Firmware"
    void Command2_Click(); // "Exit"

    std::array<QLabel *, 4> Label7{}; // 1 firmware, 2 model, 3 serial number (or "Firmware Recovery")
    QLabel *Label2 = nullptr;         // the note
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;

private:
    void ShowFirmwareInfo();
    void updateExternallyWithFile(const QString &file);
    void updateOffline();
    void StartFirmwareUpdate(const QString &FirmwareFile);
    QString programFolder() const;

    bool handedToLoader_ = false;
};
