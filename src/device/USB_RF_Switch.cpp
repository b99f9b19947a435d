// USB driver: opening device paths, enumeration, identity, listing and connection.
#include "USB_RF_Switch.h"

#include "BlankText.h"
#include "ConnectionRoad.h"
#include "DeviceEventPump.h"
#include "ExchangeScope.h"
#include "FirmwareCapabilities.h"
#include "Latin1Text.h"
#include "ReentryGuard.h"
#include "SharedState.h"
#include "UsbProtocol.h"

#include <algorithm>

using device::HidHandle;
using device::Report;

// The bus starts as DefaultHidBus() and the settings as a copy of UsbConfig() taken now. setBus
// and setSettings replace them later, and a null bus makes opening, enumeration and the serial
// query report failure.
USB_RF_Switch::USB_RF_Switch() : bus_(device::DefaultHidBus()), settings_(UsbConfig()) {}

USB_RF_Switch::~USB_RF_Switch() = default;

// Every walk below calls this between its steps. While the pump runs, the guard holds busy_, so a
// call that reaches the driver returns its failure value (0, -1, "" or nothing) and leaves the
// handles alone.
void USB_RF_Switch::letEventsRun()
{
    // A timer or click served by the pump cannot reach this object meanwhile.
    const ReentryGuard busy(busy_);
    PumpEvents();
}

// ---- Opening --------------------------------------------------------------------------------

bool USB_RF_Switch::openPair(const std::string &path, HandlePtr &request, HandlePtr &reply)
{
    // An empty path, which boxPath gives for a box that has gone, fails here before any handle is
    // opened.
    if (bus_ == nullptr || path.empty())
        return false;
    HandlePtr requestHandle = bus_->open(path);
    if (!requestHandle)
        return false;
    // Replies are read on a second handle of the same path. A box whose second handle does not open
    // could never be read, so the open fails as a whole.
    HandlePtr replyHandle = bus_->open(path);
    if (!replyHandle)
        return false;
    // The caller's pair is replaced only once both handles opened, so a failed open leaves the
    // previous pair as it was. A request handle opened alone is released when requestHandle leaves
    // scope.
    request = std::move(requestHandle);
    reply = std::move(replyHandle);
    return true;
}

bool USB_RF_Switch::OpenDevice(const std::string &path)
{
    if (!openPair(path, WriteHandle, ReadHandle))
        return false;
    // DevicePath changes only after a full open; serialQuery reopens its reply handle from it.
    DevicePath = path;
    return true;
}

bool USB_RF_Switch::OpenDevice_Special(const std::string &path)
{
    // The probe pair lets a listing examine each box without closing the main connection, and
    // DevicePath stays as it was.
    return openPair(path, ProbeWriteHandle, ProbeReadHandle);
}

void USB_RF_Switch::closeMain()
{
    WriteHandle.reset();
    ReadHandle.reset();
}

void USB_RF_Switch::closeProbe()
{
    ProbeWriteHandle.reset();
    ProbeReadHandle.reset();
}

bool USB_RF_Switch::FindDevicePath(int16_t &count, int16_t wantedIndex, std::string &path)
{
    // count is reset first, so every early false leaves it at 0. Example: three matching boxes and
    // wantedIndex 1 give the second box's path and count 3. A wantedIndex past the last match
    // leaves path as the caller passed it.
    count = 0;
    if (BoxVendorIdMissing() || bus_ == nullptr)
        return false;
    for (const auto &info : bus_->enumerate(settings_.BoxVendorId)) {
        // The enumeration is filtered by vendor, but each entry is checked again. Entries with
        // another product id, kLoaderProductId among them, are not counted.
        if (info.vendorId != settings_.BoxVendorId || info.productId != usb::kBoxProductId)
            continue;
        if (count == wantedIndex)
            path = info.path;
        ++count;
    }
    return count > 0;
}

int16_t USB_RF_Switch::CountDevices()
{
    int16_t count = 0;
    std::string unused;
    // Index 0 is passed only because FindDevicePath needs an index; the path it finds is
    // discarded.
    FindDevicePath(count, 0, unused);
    return count;
}

std::string USB_RF_Switch::boxPath(int16_t index)
{
    // Each lookup starts from an empty path: a box unplugged meanwhile gives "" instead of the
    // path of the box before it.
    std::string path;
    int16_t count = 0;
    FindDevicePath(count, index, path);
    return path;
}

int16_t USB_RF_Switch::CheckHowManyPID_0x12_Exist()
{
    // Counts the boxes under the configured vendor that report kLoaderProductId. It gives 0 while
    // busy, without a vendor id or without a bus, and it opens nothing.
    if (busy_ || BoxVendorIdMissing() || bus_ == nullptr)
        return 0;
    const auto present = bus_->enumerate(settings_.BoxVendorId);
    return static_cast<int16_t>(std::count_if(present.begin(), present.end(), [this](const auto &info) {
        return info.vendorId == settings_.BoxVendorId && info.productId == usb::kLoaderProductId;
    }));
}

// ---- Exchanges on the main handles ------------------------------------------------------------

ExchangeOutcome USB_RF_Switch::exchange(const Report &request, OnWriteTimeout onWriteTimeout)
{
    // While busy, the handles are not touched and a default-constructed outcome comes back.
    if (busy_)
        return {};
    return ReportExchange(WriteHandle.get(), ReadHandle.get(), request, waits_.exchangeMs, onWriteTimeout);
}

// ---- Identity -------------------------------------------------------------------------------

int16_t USB_RF_Switch::Read_SN(std::string &SN)
{
    if (busy_)
        return 0;
    return Read_SN_Retry(SN);
}

int16_t USB_RF_Switch::serialQuery(HidHandle *request, HandlePtr &reply, ReplyHandle replyHandle,
                                   std::string &SN)
{
    // The request is built once and sent again on each attempt.
    const Report query = MakeRequest(usb::kReadSerial);
    ExchangeOutcome outcome;
    for (int attempt = 0; attempt < usb::kSerialAttempts; ++attempt) {
        if (replyHandle == ReplyHandle::Reopen) {
            // A fresh reply handle starts with an empty queue, so an old report cannot answer this
            // query.
            reply.reset();
            reply = bus_->open(DevicePath);
        }
        // The wait grows with each attempt: with serialStepMs at 100, the first three attempts
        // wait 100, 200 and 300 ms.
        const int wait = (attempt + 1) * waits_.serialStepMs;
        outcome =
            ReportExchange(request, reply.get(), query, wait, OnWriteTimeout::ReadOn, waits_.serialPauseMs);
        // The loop stops at the first echoed reply. Otherwise outcome keeps the last attempt's
        // result.
        if (outcome.echoed)
            break;
    }
    // SN is written even when no attempt echoed, from whatever the last outcome holds.
    SN = usb::ReplyText(outcome, usb::kIdentityTextFirst, usb::kIdentityTextLast);
    return outcome.echoed ? 1 : 0;
}

int16_t USB_RF_Switch::Read_SN_Retry(std::string &SN)
{
    // Reopening the reply handle needs bus_ as well as both main handles.
    if (!WriteHandle || !ReadHandle || bus_ == nullptr)
        return 0;
    return serialQuery(WriteHandle.get(), ReadHandle, ReplyHandle::Reopen, SN);
}

int16_t USB_RF_Switch::Read_SN_Special(std::string &SN)
{
    if (!ProbeWriteHandle || !ProbeReadHandle)
        return 0;
    // The probe reply handle was opened fresh for this box by OpenDevice_Special. Reopening it
    // would use DevicePath, which a probe open does not set.
    return serialQuery(ProbeWriteHandle.get(), ProbeReadHandle, ReplyHandle::Keep, SN);
}

int16_t USB_RF_Switch::readModelName(HidHandle *request, HidHandle *reply, std::string &ModelName)
{
    if (request == nullptr || reply == nullptr)
        return 0;
    const ExchangeOutcome outcome =
        ReportExchange(request, reply, MakeRequest(usb::kReadModelName), waits_.exchangeMs);
    // ModelName is written whether or not the box echoed.
    ModelName = usb::ReplyText(outcome, usb::kIdentityTextFirst, usb::kIdentityTextLast);
    return outcome.echoed ? 1 : 0;
}

int16_t USB_RF_Switch::Read_ModelName(std::string &ModelName)
{
    if (busy_)
        return 0;
    return readModelName(WriteHandle.get(), ReadHandle.get(), ModelName);
}

int16_t USB_RF_Switch::Read_ModelName_Special(std::string &ModelName)
{
    if (busy_)
        return 0;
    return readModelName(ProbeWriteHandle.get(), ProbeReadHandle.get(), ModelName);
}

int16_t USB_RF_Switch::GetFirmware()
{
    if (busy_)
        return 0;
    // Sent with OnWriteTimeout::Stop instead of exchange's ReadOn default.
    const ExchangeOutcome outcome = exchange(MakeRequest(usb::kReadIdentity), OnWriteTimeout::Stop);
    if (!outcome.echoed)
        return 0;
    // Byte 2 is the firmware number. connectedAndAnswering and Check_Connection take 0 as a box
    // that is not answering.
    return outcome.byte(2);
}

int16_t USB_RF_Switch::readExtFirmware(HidHandle *request, HidHandle *reply, FamilyNaming naming, int16_t &a0,
                                       int16_t &a1, int16_t &a22, int16_t &a3, std::string &DocFirmware)
{
    if (request == nullptr || reply == nullptr)
        return 0;
    // A box that did not answer reads as zeros, so it gives kUnletteredFirmwareText.
    const ExchangeOutcome outcome =
        ReportExchange(request, reply, MakeRequest(usb::kReadIdentity), waits_.exchangeMs);
    // The four outputs and the text come from one identity reply. The return value is the firmware
    // number, so a box that did not answer gives 0.
    const BoxIdentity identity = BoxIdentity::FromReply(outcome.reply);
    a0 = identity.firmwareNumber;
    a1 = identity.familyId;
    a22 = identity.kindLetter1;
    a3 = identity.kindLetter2;
    // The main pair names firmware with Families121And95, while the probe pair uses Family95Only.
    DocFirmware = FirmwareText(identity, naming);
    return identity.firmwareNumber;
}

int16_t USB_RF_Switch::GetExtFirmware(int16_t &a0, int16_t &a1, int16_t &a22, int16_t &a3,
                                      std::string &DocFirmware)
{
    if (busy_)
        return 0;
    return readExtFirmware(WriteHandle.get(), ReadHandle.get(), FamilyNaming::Families121And95, a0, a1, a22,
                           a3, DocFirmware);
}

int16_t USB_RF_Switch::GetExtFirmware_Special(int16_t &a0, int16_t &a1, int16_t &a22, int16_t &a3,
                                              std::string &DocFirmware)
{
    if (busy_)
        return 0;
    return readExtFirmware(ProbeWriteHandle.get(), ProbeReadHandle.get(), FamilyNaming::Family95Only, a0, a1,
                           a22, a3, DocFirmware);
}

int16_t USB_RF_Switch::readAddress(HidHandle *request, HidHandle *reply)
{
    const ExchangeOutcome outcome = ReportExchange(
        request, reply, MakeRequest(usb::kMemoryRead, {usb::kAddressLocation, 1}), waits_.exchangeMs);
    // The address is byte 2 of a one-byte memory read at kAddressLocation.
    return outcome.byte(2);
}

int16_t USB_RF_Switch::Get_Address_Special()
{
    return readAddress(ProbeWriteHandle.get(), ProbeReadHandle.get());
}

int16_t USB_RF_Switch::Get_Address_OnHandle()
{
    return readAddress(WriteHandle.get(), ReadHandle.get());
}

// ---- Listing --------------------------------------------------------------------------------

int16_t USB_RF_Switch::listPresentBoxes(const std::function<int16_t(int16_t present)> &list)
{
    if (busy_)
        return 0;
    const ExchangeScope exchange; // its waits let events run
    const int16_t present = CountDevices();
    if (present == 0)
        return 0;
    // list runs only when at least one box is present, and its result is the listing's result.
    return list(present);
}

int16_t USB_RF_Switch::Get_Available_SN_List(std::string &SN_List)
{
    return listPresentBoxes([this, &SN_List](int16_t present) {
        const std::vector<std::string> serials = Build_SN_List(present);
        letEventsRun();
        std::string text;
        // Each serial gets a leading space and TrimBlanks takes off the first one. Serials "S1"
        // and "S2" give "S1 S2".
        for (const auto &serial : serials)
            text += ' ' + serial;
        SN_List = TrimBlanks(text);
        // This is the number of listed serials, which can be smaller than the number present when
        // a box did not open or is not supported.
        return static_cast<int16_t>(serials.size());
    });
}

void USB_RF_Switch::forEachBoxOnProbe(int16_t count, const std::function<void()> &examine)
{
    // Each index is looked up afresh, so a box unplugged during the walk gives an empty path and
    // is skipped. The probe pair is closed after each box.
    for (int16_t index = 0; index < count; ++index) {
        letEventsRun();
        const std::string path = boxPath(index);
        letEventsRun();
        letEventsRun();
        const bool opened = OpenDevice_Special(path);
        letEventsRun();
        if (!opened)
            continue;
        examine();
        letEventsRun();
        closeProbe();
        letEventsRun();
    }
}

std::vector<std::string> USB_RF_Switch::Build_SN_List(int16_t count)
{
    std::vector<std::string> serials;
    forEachBoxOnProbe(count, [this, &serials] {
        std::string serial;
        std::string model;
        std::string firmwareText;
        int16_t a0 = 0, a1 = 0, a22 = 0, a3 = 0;
        Read_SN_Special(serial);
        Read_ModelName_Special(model);
        GetExtFirmware_Special(a0, a1, a22, a3, firmwareText);
        // A box whose serial equals kDamagedFirmwareSerial is listed even when its identity does
        // not pass IsSupportedBox.
        if (IsSupportedBox(a1, a22, a3, model) || serial == kDamagedFirmwareSerial)
            serials.push_back(serial);
    });
    return serials;
}

int16_t USB_RF_Switch::Get_Available_Address_List(std::string &SN_List)
{
    return listPresentBoxes([this, &SN_List](int16_t present) {
        SN_List = Build_Address_List(present);
        letEventsRun();
        // The present count is returned, not the number of addresses in the list: a box that did
        // not open adds nothing to the list but still counts.
        return present;
    });
}

std::string USB_RF_Switch::Build_Address_List(int16_t count)
{
    std::string list;
    // Addresses are joined by spaces, for example "3 7" for two boxes.
    forEachBoxOnProbe(count, [this, &list] { list += ' ' + std::to_string(Get_Address_Special()); });
    return TrimBlanks(list);
}

// ---- Searching and opening for a connection -------------------------------------------------

std::string USB_RF_Switch::findOnMain(const std::function<bool()> &matches)
{
    std::string match;
    const int16_t count = CountDevices();
    for (int16_t index = 0; index < count; ++index) {
        letEventsRun();
        const std::string path = boxPath(index);
        letEventsRun();
        // OpenDevice also sets DevicePath to each path it opens, so the walk changes it.
        // openFoundPath sets it again afterwards.
        if (!OpenDevice(path))
            continue;
        // The walk goes on after a match: the last box in box-index order wins.
        if (matches())
            match = path;
        // The main handles are closed after each box, so after the walk no main connection is left
        // open.
        closeMain();
        Connected = 0;
        letEventsRun();
    }
    return match;
}

std::string USB_RF_Switch::FindDeviceBySN(const std::string &SN)
{
    return findOnMain([this, &SN] {
        std::string serial;
        // A match needs an echoed serial reply whose text equals SN exactly.
        return Read_SN_Retry(serial) == 1 && serial == SN;
    });
}

std::string USB_RF_Switch::FindDeviceByAddress(int16_t Address)
{
    return findOnMain([this, Address] { return Get_Address_OnHandle() == Address; });
}

void USB_RF_Switch::openFoundPath(const std::string &path)
{
    // DevicePath takes the path even when it is empty or does not open.
    DevicePath = path;
    if (!OpenDevice(DevicePath))
        closeMain();
    // DeviceOpened tells openForConnect and the Connect calls whether a main write handle now
    // exists.
    DeviceOpened = WriteHandle ? usb::kOpenedFlag : 0;
}

void USB_RF_Switch::openForConnection(bool searched, const std::function<std::string()> &search)
{
    // An open main connection is closed first, because the search itself opens each box on the
    // main pair.
    if (WriteHandle) {
        closeMain();
        Connected = 0;
    }
    if (CountDevices() == 0) {
        DeviceOpened = 0;
        return;
    }
    if (searched) {
        // A search that found nothing leaves an empty path, which does not open.
        openFoundPath(search());
        return;
    }
    // Without a serial or address, the first box in enumeration order is used.
    const std::string first = boxPath(0);
    if (first.empty()) {
        DeviceOpened = 0;
        return;
    }
    openFoundPath(first);
}

void USB_RF_Switch::OpenDeviceBySN(const std::string &SN)
{
    openForConnection(!SN.empty(), [this, &SN] { return FindDeviceBySN(SN); });
}

void USB_RF_Switch::OpenDeviceByAddress(int16_t Address)
{
    // Address 0 means no search, so the first box is opened.
    openForConnection(Address != 0, [this, Address] { return FindDeviceByAddress(Address); });
}

// ---- Connection -------------------------------------------------------------------------------

int16_t USB_RF_Switch::connectedAndAnswering()
{
    if (Connected != 1)
        return 0;
    // A box marked connected that still gives a firmware number is left as it is.
    if (GetFirmware() > 0)
        return 2;
    // A box that is marked connected but no longer answers is dropped, and the caller opens a box
    // again.
    Disconnect();
    return 0;
}

std::optional<int16_t> USB_RF_Switch::openForConnect(const std::string &SN)
{
    if (connectedAndAnswering() == 2)
        return 2;
    letEventsRun();
    // DeviceOpened is cleared so that only the open below can set it.
    DeviceOpened = 0;
    OpenDeviceBySN(SN);
    if (!WriteHandle) {
        DeviceOpened = 0;
        return 0;
    }
    return std::nullopt;
}

int16_t USB_RF_Switch::Connect(const std::string &SN)
{
    if (busy_ || IsDemo())
        return 0;
    const ExchangeScope exchange; // its waits let events run
    if (const auto early = openForConnect(SN))
        return *early;
    if (DeviceOpened != 0) {
        // The serial goes to Module1().ConnectedSN and the model to BoxModel. Both reads run
        // before Connected is 1.
        Read_SN(Module1().ConnectedSN);
        Read_ModelName(BoxModel);
        Connected = 1;
        FirmwareVersion = 0;
        // FirmwareVersion decides which commands and result forms the command file uses, so it is
        // read on every successful connect.
        FirmwareVersion = GetFirmware();
    } else {
        Connected = 0;
    }
    letEventsRun();
    return Connected;
}

int16_t USB_RF_Switch::Connect4Recover(const std::string &SN)
{
    if (busy_)
        return 0;
    const ExchangeScope exchange; // its waits let events run
    if (const auto early = openForConnect(SN))
        return *early;
    // Nothing is read from the box here, so FirmwareVersion, BoxModel and ConnectedSN keep their
    // earlier values. The demo check of Connect is not made.
    Connected = DeviceOpened != 0 ? 1 : 0;
    letEventsRun();
    return Connected;
}

int16_t USB_RF_Switch::ConnectByAddress(int16_t Address)
{
    if (busy_)
        return 0;
    const ExchangeScope exchange; // its waits let events run
    // Unlike Connect, an existing connection counts as connected here without asking the box.
    if (Connected == 1)
        return 2;
    letEventsRun();
    DeviceOpened = 0;
    OpenDeviceByAddress(Address);
    if (!WriteHandle) {
        DeviceOpened = 0;
        return 0;
    }
    // Only the model is read; FirmwareVersion keeps its earlier value.
    if (DeviceOpened != 0) {
        Connected = 1;
        Read_ModelName(BoxModel);
    }
    return Connected;
}

void USB_RF_Switch::Disconnect()
{
    if (busy_)
        return;
    // ConnectedSN and DeviceOpened are cleared only when main handles were open. FirmwareVersion
    // and BoxModel are kept.
    if (WriteHandle) {
        closeMain();
        Module1().ConnectedSN.clear();
        DeviceOpened = 0;
    }
    Connected = 0;
}

int16_t USB_RF_Switch::Check_Connection()
{
    if (busy_)
        return 0;
    // A live exchange, unlike GetConnectionStatus, which gives the stored Connected flag.
    return GetFirmware() > 0 ? 1 : 0;
}

int16_t USB_RF_Switch::GetUSBConnectionStatus()
{
    return Check_Connection();
}

int16_t USB_RF_Switch::GetConnectionStatus() const
{
    return busy_ ? 0 : Connected;
}

std::string USB_RF_Switch::GetUSBDeviceName() const
{
    return busy_ ? std::string() : DevicePath;
}
