#pragma once

// Every window's registry name (FormRegistry) and every property windows hand each other: the one
// home of each text. A window's own kName refers to its constant here; a window that opens
// another, a routing table and a test name it by the constant, so a misspelt name does not compile.
namespace WindowNames {

// ---- Start and administration (src/start) ----
inline constexpr char kStart[] = "ChooseDemoForm";
inline constexpr char kListForm[] = "ListForm"; // the USB box picker
inline constexpr char kEthernetFindDevicesForm[] = "EthernetFindDevicesForm";
inline constexpr char kEthernetForm[] = "EthernetForm"; // network settings
inline constexpr char kFirmware[] = "FirmwareInfoForm";
inline constexpr char kFWForm[] = "FWForm"; // firmware loading progress
inline constexpr char kTestTemperatures[] = "TestTemperatures";
inline constexpr char kResetSwitchesCountersForm[] = "ResetSwitchesCountersForm";

// ---- One-, two- and three-relay panels (src/panels/small) ----
inline constexpr char kHubPanel[] = "TestForm";
inline constexpr char kTestForm1[] = "TestForm1";
inline constexpr char kTestForm_1to2[] = "TestForm_1to2";
inline constexpr char kTestForm_2[] = "TestForm_2";
inline constexpr char kTestForm_21[] = "TestForm_21";
inline constexpr char kTestForm_3[] = "TestForm_3";
inline constexpr char kTestForm_31[] = "TestForm_31";
inline constexpr char kTestForm_32[] = "TestForm_32";
inline constexpr char kAalone_B_IN[] = "Aalone_B_IN";
inline constexpr char kC_IN[] = "C_IN";

// ---- Four-relay panels (src/panels/quad) ----
inline constexpr char kTestForm_4[] = "TestForm_4";
inline constexpr char kTestForm_41[] = "TestForm_41";
inline constexpr char kTestForm_42[] = "TestForm_42";
inline constexpr char kTestForm_43[] = "TestForm_43";
inline constexpr char kSp_1_5[] = "Sp_1_5";
inline constexpr char kSp1_1_4[] = "Sp1_1_4";
inline constexpr char kSp2_1_3[] = "Sp2_1_3";
inline constexpr char kTRANSFER_SW[] = "TRANSFER_SW";

// ---- Multi-throw panels and their run-time views (src/panels/multithrow) ----
inline constexpr char kTestForm_1to4[] = "TestForm_1to4";
inline constexpr char kTestForm_1SP6T[] = "TestForm_1SP6T";
inline constexpr char kTestForm_2SP4T[] = "TestForm_2SP4T";
inline constexpr char kTestForm_2SP4T_Dual[] = "TestForm_2SP4T_Dual";
inline constexpr char kTestForm_2SP6T[] = "TestForm_2SP6T";
inline constexpr char kMTSForm[] = "MTSForm";
inline constexpr char kSwitchView_1to4[] = "SwitchView_1to4";
inline constexpr char kSwitchView_2SP4T[] = "SwitchView_2SP4T";
inline constexpr char kSwitchView_2SP6T[] = "SwitchView_2SP6T";

// ---- Eight-relay panels (src/panels/octal) ----
inline constexpr char kTestForm_8[] = "TestForm_8";
inline constexpr char kTestForm8_82[] = "TestForm8_82";
inline constexpr char kTestForm8_6_4[] = "TestForm8_6_4";
inline constexpr char kTestForm8_5_and_trans[] = "TestForm8_5_and_trans";
inline constexpr char kTestForm8_4dual[] = "TestForm8_4dual";
inline constexpr char kTestForm8_82_dual[] = "TestForm8_82_dual";
inline constexpr char kTestForm8_9[] = "TestForm8_9";
inline constexpr char kTestForm8_7_3[] = "TestForm8_7_3";
inline constexpr char kTestForm8_dual6_3[] = "TestForm8_dual6_3";
inline constexpr char kTestForm8_DualTransfer[] = "TestForm8_DualTransfer";

// ---- Sequence editor and its views (src/sequences) ----
inline constexpr char kUserSeq2[] = "UserSeq2"; // the sequence editor
inline constexpr char kSaveRecallSeq[] = "SaveRecallSeq";
inline constexpr char kSwitchView[] = "SwitchView"; // the SPDT boxes' schematic
inline constexpr char kFormMsg[] = "FormMsg";

} // namespace WindowNames

// The properties windows hand each other (Q_PROPERTY names of the receiving window).
namespace WindowProperties {
// The start window (kStart): set before a panel shows it again, so that closing it ends the program.
inline constexpr char kEndProg[] = "EndProg";
// The start window: the Ethernet box's model name and serial number, as it read them.
inline constexpr char kMN[] = "MN";
inline constexpr char kSN[] = "SN";
// The hub panel (kHubPanel): the serial number the operator chose in the box picker.
inline constexpr char kSN_Selected[] = "SN_Selected";
// The sequence editor (kUserSeq2): the box kind code and the model name of the panel that opened it.
inline constexpr char kNoOfSwitch[] = "NoOfSwitch";
inline constexpr char kModelName[] = "ModelName";
} // namespace WindowProperties
