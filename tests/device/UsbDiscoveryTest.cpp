// Listing boxes, connecting by serial number or address, and the connection checks.
#include "FirmwareCapabilities.h"
#include "UsbTestBench.h"

using boxsim::BoxState;
using boxsim::UsbFaults;

class UsbDiscoveryTest : public UsbDriverTest {};

TEST_F(UsbDiscoveryTest, NoBoxListsNothingAndDoesNotConnect)
{
    // Without a box neither list is written, and the caller's text stays.
    std::string list = "untouched";
    EXPECT_EQ(usb.Get_Available_SN_List(list), 0);
    EXPECT_EQ(list, "untouched");
    EXPECT_EQ(usb.Get_Available_Address_List(list), 0);
    EXPECT_EQ(usb.Connect(), 0);
    // Connect gives 0 with and without a serial, and the status stays 0.
    EXPECT_EQ(usb.Connect("115"), 0);
    EXPECT_EQ(usb.GetConnectionStatus(), 0);
}

TEST_F(UsbDiscoveryTest, OneBoxIsListedAndConnectedBySerialNumber)
{
    BoxState state = Box("11501010007", 17);
    state.modelName = "HNX-4SPDT-A18";
    const auto box = bus.addBox(state);

    std::string list;
    EXPECT_EQ(usb.Get_Available_SN_List(list), 1);
    EXPECT_EQ(list, "11501010007");
    // Listing opens each box only to probe it; no handle stays open afterwards.
    EXPECT_EQ(bus.openHandles(box.path), 0u) << "the listing closes its probe handles";

    EXPECT_EQ(usb.Connect("11501010007"), 1);
    EXPECT_EQ(usb.GetConnectionStatus(), 1);
    // Connecting fills ConnectedSN, the model name, the firmware and the device path from the box.
    EXPECT_EQ(Module1().ConnectedSN, "11501010007");
    EXPECT_EQ(usb.boxModel(), "HNX-4SPDT-A18");
    EXPECT_EQ(usb.firmwareVersion(), 17);
    EXPECT_EQ(usb.GetUSBDeviceName(), box.path);
}

TEST_F(UsbDiscoveryTest, TwoBoxesWithTheSameSerialNumberOpenTheLaterOne)
{
    const auto first = bus.addBox(Box("SAME"));
    const auto second = bus.addBox(Box("SAME"));

    std::string list;
    EXPECT_EQ(usb.Get_Available_SN_List(list), 2);
    // Serials are joined with single spaces, one per box, repeats included.
    EXPECT_EQ(list, "SAME SAME");
    // With a repeated serial the later box is opened. The switch write below lands only on it,
    // with B as bit 0x02.
    EXPECT_EQ(usb.Connect("SAME"), 1);
    EXPECT_EQ(usb.GetUSBDeviceName(), second.path);
    bus.clearWrites(first.path);
    usb.Set_Switch("B", 1);
    EXPECT_TRUE(bus.writes(first.path).empty());
    EXPECT_EQ(second.model->snapshot().stateWord, 0x02);
}

TEST_F(UsbDiscoveryTest, BoxAwaitingFirmwareRecoveryIsListedAsFN)
{
    BoxState damaged = Box(std::string(kDamagedFirmwareSerial));
    damaged.kindLetter1 = 0; // a damaged box reports no usable identity
    damaged.familyId = 0;
    bus.addBox(damaged);
    std::string list;
    // Alone, the damaged box is listed under kDamagedFirmwareSerial; with a second box the list
    // reads "FN 11501010001".
    EXPECT_EQ(usb.Get_Available_SN_List(list), 1);
    EXPECT_EQ(list, kDamagedFirmwareSerial);

    bus.addBox(Box("11501010001"));
    EXPECT_EQ(usb.Get_Available_SN_List(list), 2);
    EXPECT_EQ(list, "FN 11501010001");
}

TEST_F(UsbDiscoveryTest, OnlySupportedBoxesAreListed)
{
    struct Case {
        const char *name;
        char kind1;
        char kind2;
        uint8_t family;
        const char *model;
        bool listed;
    };
    // Kind letters 'S' with 'W' or 'E' pass, as do families 121, 18, 38 and 28. Family 95,
    // lower-case 's' and 'Q' fail. The model names WJ-741 and WJ-702 pass whatever their letters
    // and family, but only as exact names.
    const Case cases[] = {
        {"supported W", 'S', 'W', 121, "VK-2SPDT-50", true},
        {"supported E family 18", 'S', 'E', 18, "HNX-1SPDT", true},
        {"family 38", 'S', 'W', 38, "X", true},
        {"family 28", 'S', 'W', 28, "X", true},
        {"family 95", 'S', 'W', 95, "X", false},
        {"kind letter lower case", 's', 'W', 121, "X", false},
        {"other kind letter", 'S', 'Q', 121, "X", false},
        {"custom WJ-741 of another family", 'X', 'X', 95, "WJ-741", true},
        {"custom WJ-702", 'X', 'X', 0, "WJ-702", true},
        {"custom name must match exactly", 'X', 'X', 0, "WJ-7020", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bus and driver per case, so boxes of earlier cases never join the list.
        boxsim::SimHidBus caseBus;
        USB_RF_Switch driver;
        WireToBus(driver, caseBus);
        BoxState state = Box("SN1");
        state.kindLetter1 = c.kind1;
        state.kindLetter2 = c.kind2;
        state.familyId = c.family;
        state.modelName = c.model;
        caseBus.addBox(state);
        std::string list = "untouched";
        EXPECT_EQ(driver.Get_Available_SN_List(list), c.listed ? 1 : 0);
        EXPECT_EQ(list, c.listed ? "SN1" : "") << "a present box writes the list even when none passes";
    }
}

TEST_F(UsbDiscoveryTest, LoaderBoxIsOnlyCounted)
{
    BoxState loader = Box("L1");
    loader.inLoader = true;
    bus.addBox(loader);
    bus.addOtherDevice(SimSettings().BoxVendorId, 0x33); // same maker, another product
    bus.addOtherDevice(0x046D, 0x22);                    // another maker's device with the same product id

    std::string list = "untouched";
    // The loader box is neither listed nor connected. CheckHowManyPID_0x12_Exist counts it and
    // neither of the two other devices.
    EXPECT_EQ(usb.Get_Available_SN_List(list), 0);
    EXPECT_EQ(list, "untouched");
    EXPECT_EQ(usb.CheckHowManyPID_0x12_Exist(), 1);
    EXPECT_EQ(usb.Connect(), 0);
}

TEST_F(UsbDiscoveryTest, BoxThatDoesNotOpenIsPassedOver)
{
    const auto locked = bus.addBox(Box("LOCKED"));
    bus.setFaults(locked.path, UsbFaults{.refuseOpen = true});
    bus.addBox(Box("FREE"));
    std::string list;
    EXPECT_EQ(usb.Get_Available_SN_List(list), 1);
    EXPECT_EQ(list, "FREE");
    EXPECT_EQ(usb.Connect("LOCKED"), 0);
    // An empty serial means the first box, which is the locked one; Connect does not move on to
    // FREE.
    EXPECT_EQ(usb.Connect(""), 0) << "box 0 is the locked one";
}

TEST_F(UsbDiscoveryTest, ConnectWhileConnectedToAnAnsweringBoxGivesTwo)
{
    const auto first = bus.addBox(Box("A1"));
    bus.addBox(Box("B2"));
    EXPECT_EQ(usb.Connect("A1"), 1);
    EXPECT_EQ(usb.Connect("B2"), 2) << "the connection stays, whatever serial number is asked for";
    EXPECT_EQ(usb.GetUSBDeviceName(), first.path);
    EXPECT_EQ(Module1().ConnectedSN, "A1");
}

TEST_F(UsbDiscoveryTest, ConnectWhileConnectedToASilentBoxReconnects)
{
    const auto first = bus.addBox(Box("A1"));
    const auto second = bus.addBox(Box("B2"));
    EXPECT_EQ(usb.Connect("A1"), 1);
    // Once the connected box stops answering, Connect drops it and opens the box asked for.
    bus.setFaults(first.path, UsbFaults{.silent = true});
    EXPECT_EQ(usb.Connect("B2"), 1);
    EXPECT_EQ(usb.GetUSBDeviceName(), second.path);
}

TEST_F(UsbDiscoveryTest, DemonstrationModeConnectsNothing)
{
    const auto box = bus.addBox(Box("A1"));
    // With DemoMode 1, both Connect forms return 0 with no write and no open handle, and
    // ConnectedSN keeps its text.
    Module1().DemoMode = 1;
    Module1().ConnectedSN = "kept";
    EXPECT_EQ(usb.Connect(), 0);
    EXPECT_EQ(usb.Connect("A1"), 0);
    EXPECT_EQ(Module1().ConnectedSN, "kept");
    EXPECT_TRUE(bus.writes(box.path).empty());
    EXPECT_EQ(bus.openHandles(box.path), 0u);
}

TEST_F(UsbDiscoveryTest, MissingVendorIdFindsNoBoxAndSaysSo)
{
    bus.addBox(Box("A1"));
    USB_RF_Switch unset;
    unset.setBus(&bus);
    unset.setSettings(UsbSettings{}); // BoxVendorId 0: not configured
    unset.setWaits(kTestWaits);
    // BoxVendorIdMissing reports the unset vendor id. Listing, connecting and counting loader
    // boxes then all give 0.
    EXPECT_TRUE(unset.BoxVendorIdMissing());
    EXPECT_FALSE(usb.BoxVendorIdMissing());
    std::string list = "untouched";
    EXPECT_EQ(unset.Get_Available_SN_List(list), 0);
    EXPECT_EQ(unset.Connect(), 0);
    EXPECT_EQ(unset.CheckHowManyPID_0x12_Exist(), 0);
}

TEST_F(UsbDiscoveryTest, SilentBoxStillConnectsWithAnEmptyIdentity)
{
    const auto box = bus.addBox(Box("A1"));
    // Connect still returns 1, but the identity reads give an empty serial, an empty model and
    // firmware 0.
    bus.setFaults(box.path, UsbFaults{.silent = true});
    EXPECT_EQ(usb.Connect(), 1);
    EXPECT_EQ(Module1().ConnectedSN, "");
    EXPECT_EQ(usb.boxModel(), "");
    EXPECT_EQ(usb.firmwareVersion(), 0);
    EXPECT_EQ(usb.GetUSBConnectionStatus(), 0) << "the watchdog finds it silent";
}

TEST_F(UsbDiscoveryTest, ListingWhileConnectedKeepsTheConnection)
{
    const auto box = bus.addBox(Box("A1"));
    bus.addBox(Box("B2"));
    EXPECT_EQ(usb.Connect("A1"), 1);
    std::string list;
    // Listing probes both boxes, but the open connection stays usable; switch C sets 0x04.
    EXPECT_EQ(usb.Get_Available_SN_List(list), 2);
    EXPECT_EQ(usb.GetConnectionStatus(), 1);
    EXPECT_EQ(usb.Set_Switch("C", 1), 1);
    EXPECT_EQ(box.model->snapshot().stateWord, 0x04);
}

TEST_F(UsbDiscoveryTest, Connect4RecoverOpensTheFirstBoxWithoutReading)
{
    const auto first = bus.addBox(Box("A1"));
    bus.addBox(Box("B2"));
    Module1().ConnectedSN = "kept";
    // With an empty serial, Connect4Recover opens the first box and reads no identity, so firmware
    // stays 0 and ConnectedSN keeps its text.
    EXPECT_EQ(usb.Connect4Recover(""), 1);
    EXPECT_EQ(usb.GetUSBDeviceName(), first.path);
    EXPECT_EQ(Module1().ConnectedSN, "kept");
    EXPECT_EQ(usb.firmwareVersion(), 0);
}

TEST_F(UsbDiscoveryTest, AddressListAndConnectByAddress)
{
    BoxState a = Box("A1");
    a.address = 5;
    BoxState b = Box("B2");
    b.address = 7;
    bus.addBox(a);
    const auto second = bus.addBox(b);

    std::string list;
    EXPECT_EQ(usb.Get_Available_Address_List(list), 2);
    // Addresses are joined with single spaces, in the order the boxes were added.
    EXPECT_EQ(list, "5 7");
    EXPECT_EQ(usb.ConnectByAddress(7), 1);
    EXPECT_EQ(usb.GetUSBDeviceName(), second.path);
    // It returns 2 even though address 5 belongs to another box.
    EXPECT_EQ(usb.ConnectByAddress(5), 2) << "already connected";
    usb.Disconnect();
    // No box has address 9.
    EXPECT_EQ(usb.ConnectByAddress(9), 0);
}

TEST_F(UsbDiscoveryTest, UnplugWhileConnectedAndReplug)
{
    const auto box = bus.addBox(Box("A1"));
    EXPECT_EQ(usb.Connect(), 1);
    bus.unplug(box.path);
    // After unplugging, the status is 0, Set_Switch gives 0, and the failed status read leaves the
    // caller's 9.
    EXPECT_EQ(usb.GetUSBConnectionStatus(), 0);
    EXPECT_EQ(usb.Set_Switch("A", 1), 0);
    int16_t state = 9;
    EXPECT_EQ(usb.GetSwitchesStatus(state), 0);
    EXPECT_EQ(state, 9);

    // The watchdog's reconnect: Disconnect, then Connect with the serial number kept before.
    const std::string kept = Module1().ConnectedSN;
    usb.Disconnect();
    EXPECT_EQ(usb.Connect(kept), 0) << "still unplugged";
    bus.replug(box.path);
    // After the replug, the kept serial connects again and switching works.
    EXPECT_EQ(usb.Connect(kept), 1);
    EXPECT_EQ(usb.Set_Switch("A", 1), 1);
}

TEST_F(UsbDiscoveryTest, SerialQueryRetriesWithShortWaits)
{
    const auto box = bus.addBox(Box("A1"));
    EXPECT_EQ(usb.Connect(), 1);
    bus.setFaults(box.path, UsbFaults{.lateReplies = 2});
    bus.clearWrites(box.path);
    std::string sn;
    // Attempt 1 gets nothing within its short wait; attempt 2 reopens the reply handle, writes again
    // and takes attempt 1's late reply, which echoes the same code.
    EXPECT_EQ(usb.Read_SN(sn), 1);
    EXPECT_EQ(sn, "A1");
    // One write per attempt.
    EXPECT_EQ(bus.writes(box.path).size(), 2u);
}
