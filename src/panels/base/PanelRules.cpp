/*
 * Holds the firmware-text tests and the Ethernet connection caption that the panels share. The
 * tests compare texts through OrdinalContains and OrdinalAtLeast, and the caption is built from
 * the Ethernet driver's address, protocol and port.
 */
#include "PanelRules.h"

#include "FirmwareCapabilities.h"
#include "LeadingNumber.h"
#include "OrdinalText.h"
#include "SharedDrivers.h"

bool EthernetConfigAllowed(std::string_view firmwareText)
{
    return OrdinalContains(firmwareText, kFamily121Digits) ||
           OrdinalAtLeast(firmwareText, kFirmwareTextWithNetworkSettings);
}

bool PowerUpSettingAllowed(std::string_view firmwareText)
{
    // Only the first two characters are compared here, while EthernetConfigAllowed compares the
    // whole text.
    return OrdinalAtLeast(firmwareText.substr(0, 2), kFirmwareTextWithPowerUpSetting) ||
           OrdinalContains(firmwareText, kFamily121Digits);
}

bool EthernetCounterRule(std::string_view firmwareText, bool acceptId95)
{
    if (acceptId95 && OrdinalContains(firmwareText, kFamily95Tag))
        return true;
    if (firmwareText.empty())
        return false;
    // Read as unsigned, bytes above 127 count as after 'C' instead of as negative values.
    const auto first = static_cast<unsigned char>(firmwareText[0]);
    if (first > static_cast<unsigned char>('C'))
        return true;
    // "C3" gives 3 > 2 and reads counters; "C" alone fails the size test and reads none.
    return first == 'C' && firmwareText.size() > 1 && LeadingNumber(firmwareText.substr(1, 1)) > 2;
}

QString EthernetControlCaption()
{
    const ETR_RF_Switch &ethernet = EthernetSwitch();
    const QString host = QString::fromStdString(ethernet.DeviceIPAddress);
    QString caption;
    // Every protocol other than Telnet and SSH falls to the HTTP caption. Only the SSH port is a
    // number; the other two ports are stored as text.
    switch (ethernet.PreferedProtocol) {
    case EthernetProtocol::Telnet:
        caption = QStringLiteral("Ethernet Control - Telnet - ") + host + ':' +
                  QString::fromStdString(ethernet.DeviceTelnetPort);
        break;
    case EthernetProtocol::Ssh:
        caption = QStringLiteral("Ethernet Control - SSH - ") + host + ':' +
                  QString::number(ethernet.DeviceSSHPort);
        break;
    default:
        caption = QStringLiteral("Ethernet Control - HTTP - ") + host + ':' +
                  QString::fromStdString(ethernet.DeviceHttpPort);
        break;
    }
    return QStringLiteral("   ") + caption + QStringLiteral("   ");
}
