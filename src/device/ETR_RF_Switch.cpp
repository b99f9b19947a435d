/*
 * Builds the command driver on default EthernetTimings and adds the DHCP host-name pair. Each half
 * stores or reads one text setting through the base's helpers.
 */
#include "ETR_RF_Switch.h"

ETR_RF_Switch::ETR_RF_Switch() : EthernetDriver(EthernetTimings{}) {}

int16_t ETR_RF_Switch::SaveEthernet_DHCPHostName(const std::string &DHCPHostName)
{
    return storeTextSetting(":ETHERNET:CONFIG:DHCPHostName:", DHCPHostName, "DHCP host name");
}

int16_t ETR_RF_Switch::GetEthernet_DHCPHostName(std::string &HostName)
{
    return readTextSetting(":ETHERNET:CONFIG:DHCPHostName?", HostName);
}
