/*
 * Turns boxsim's command-line arguments into a BoxsimOptions and holds the usage text.
 * ParseBoxsimOptions looks each option up in a table of setters built for that call. Each setter
 * is a lambda bound by reference to one field of the caller's options, so a value is written
 * straight into place. Parsing stops at the first bad argument.
 */
#include "BoxsimOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace boxsim {

const char *const kBoxsimUsage =
    "usage: boxsim [options]\n"
    "  --model NAME           model name (default VK-2SPDT-50)\n"
    "  --serial NUMBER        serial number\n"
    "  --firmware N           firmware number the box reports over USB (0-255)\n"
    "  --firmware-text TEXT   firmware letters the box reports over Ethernet\n"
    "  --password TEXT        password for HTTP/Telnet (switched on) and SSH\n"
    "  --ssh-user NAME        SSH login name (default ssh_user)\n"
    "  --http PORT            serve HTTP (0 = any free port)\n"
    "  --telnet PORT          serve Telnet\n"
    "  --ssh PORT             serve SSH\n"
    "  --search PORT          answer the LAN search (the real box uses 4950)\n"
    "  --search-reply-port P  where search replies go (default 4951)\n"
    "  --bind ADDRESS         address to listen on (default 127.0.0.1)\n"
    "Prints one line per server, e.g. \"http 127.0.0.1:41234\", then runs until SIGINT or SIGTERM.\n";

namespace {

constexpr int kMaxPort = 65535;
constexpr int kMaxByte = 255;

// Takes the whole text as one decimal number in low..high inclusive, and changes value only on
// success. from_chars rejects a leading '+' or space, and the end check rejects trailing text, so
// "80x" fails; "-1" parses and then fails the range check.
bool ParseInt(const std::string &text, int low, int high, int &value)
{
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size() || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

} // namespace

bool ParseBoxsimOptions(const std::vector<std::string> &args, BoxsimOptions &options, std::string &error)
{
    using Setter = std::function<bool(const std::string &)>;
    // Ports accept 0 to 65535; 0 stays allowed because it asks for any free port.
    auto port = [](int &target) {
        return [&target](const std::string &v) { return ParseInt(v, 0, kMaxPort, target); };
    };
    auto text = [](std::string &target) {
        return [&target](const std::string &v) { return target = v, true; };
    };
    BoxState &box = options.box;
    // The setters refer to options and box by reference and live only for this call. A repeated
    // option is applied again, so its last value wins.
    const std::map<std::string, Setter> setters = {
        {"--model", text(box.modelName)},
        {"--serial", text(box.serialNumber)},
        {"--firmware",
         [&box](const std::string &v) {
             // Parsed into an int first because the field is a byte; 0 to 255 always fits the
             // cast.
             int number = 0;
             return ParseInt(v, 0, kMaxByte, number) &&
                    (box.firmwareNumber = static_cast<uint8_t>(number), true);
         }},
        {"--firmware-text", text(box.ethernetFirmware)},
        {"--password",
         [&box](const std::string &v) { return box.net.usePassword = true, box.net.password = v, true; }},
        {"--ssh-user", text(box.net.sshLoginName)},
        {"--http", port(options.ports.http)},
        {"--telnet", port(options.ports.telnet)},
        {"--ssh", port(options.ports.ssh)},
        {"--search", port(options.ports.search)},
        {"--search-reply-port",
         [&options](const std::string &v) { return ParseInt(v, 1, kMaxPort, options.searchReplyPort); }},
        {"--bind", text(options.bindAddress)},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // Help takes no value and does not stop parsing, so later arguments are still read and can
        // still fail.
        if (args[i] == "--help" || args[i] == "-h") {
            options.help = true;
            continue;
        }
        const auto setter = setters.find(args[i]);
        if (setter == setters.end()) {
            error = "unknown option: " + args[i];
            return false;
        }
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return false;
        }
        if (!setter->second(args[i + 1])) {
            error = "bad value for " + args[i] + ": " + args[i + 1];
            return false;
        }
        // Skips the value just consumed, so "--http 8080" uses two slots.
        ++i;
    }
    return true;
}

} // namespace boxsim
