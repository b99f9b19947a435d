#pragma once
#include <cstdint>
#include <string_view>

// Which network settings a box's firmware has, from its firmware text, its family code (0 over
// Ethernet) and its model name.
struct NetworkSettingsGates {
    bool telnetPort = false; // Telnet port readable and storable
    bool hostName = false;   // DHCP host name shown, read and stored
    bool ssh = false;        // SSH port and login name
};

NetworkSettingsGates GatesFor(std::string_view firmwareText, int16_t boxFamilyId, std::string_view modelName);

// The host name check before storing applies to boxes that name family 121, whatever their
// firmware letters.
bool HostNameCheckApplies(std::string_view firmwareText, int16_t boxFamilyId);

// Boxes asked "Reset CPU now?" after storing (the others restart only their network part).
bool AsksForCpuReset(bool overEthernet, int16_t boxFamilyId, std::string_view modelName);
