#pragma once
#include "FirmwareRecords.h"
#include "Form.h"
#include "HidBackend.h"
#include "WindowNames.h"

#include <QString>
#include <vector>

class QFrame;
class QLabel;

// The progress window of the in-program firmware update, and the update itself: the file is
// read and checked whole first; then the calling panel is stopped, the box restarted into its
// loader (or, under recovery, only found), its HID path opened and the firmware sent record by
// record, each answered by the loader. Success unloads the windows involved and shows the hub
// panel again, which reconnects; a box that refuses a record or stops answering ends the program.
class FWForm : public Form {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kFWForm;
    static constexpr char kTitle[] = "Quorvane  -  Update Firmware";
    static constexpr char kNoConnection[] = "Error Ocurred while trying to create a connection to USB Port";
    static constexpr char kUpdateFailed[] = "Error while trying to update firmware - Program will shut down";
    static constexpr char kUpdated[] =
        "The new firmware was succesfully updated\nThe program will restart ...";
    static constexpr char kStayInLoader = 'Y'; // memory's last byte: the box restarts into its loader

    FWForm();

    // The file line: "Update Firmware: " and the path; the bar empty.
    void ShowFile(const QString &path);

    // The whole update. Returns true after success; false when the file was refused (nothing
    // touched, a message shown) or when the update failed (the program is ending).
    bool UpdateFirmware(const QString &FirmwareFile);

    // Why a firmware file cannot be used, in the operator's words; empty when it can.
    // oneRecordPerReport: the in-program loader's limit on a record's length.
    static QString CheckFile(const QString &path, bool oneRecordPerReport);
    // The file's content when it can be used; else nothing, and `problem` says why.
    static std::optional<std::string> LoadFile(const QString &path, bool oneRecordPerReport,
                                               QString &problem);

    // The bar after the record that ended at `position` of `total` characters.
    void ShowProgress(std::size_t position, std::size_t total);

    QLabel *Label7 = nullptr; // the file line
    QLabel *Label5 = nullptr; // heading
    QFrame *Frame1 = nullptr;
    QLabel *Label3 = nullptr; // outline of the bar
    QLabel *Label6 = nullptr; // the bar
    QLabel *Label4 = nullptr; // percentage
    QLabel *Label1 = nullptr; // warning

protected:
    void Form_Load() override;
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override;
    // The operator's close is always refused: nothing of the box is reached.
    CloseWaits OperatorCloseWaits() const override { return CloseWaits::ForTheExchange; }

private:
    std::string reachBox();
    bool sendRecords(device::HidHandle &handle, const std::vector<LoaderRecord> &records, std::size_t total);
};
