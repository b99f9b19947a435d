/*
 * Answers the box's text commands on every network road. A table maps each spelling to a handler
 * that reads or changes BoxState, returns the reply and supplies the command-log token. answer()
 * runs under the model's lock: it records the text, checks the PWD= prefix except on SSH, runs the
 * command, logs its token and holds the login settings in use until a network restart. Unknown or
 * refused texts are logged as the text behind kNotTakenMark.
 */
#include "BoxTextCommands.h"

#include "CommandTokens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

namespace boxsim {
namespace {

constexpr int kCounterCount = 12;
constexpr int kSp6tPositions = 6;
constexpr int kMaxPort = 65535;
constexpr int kMaxByte = 255;
constexpr std::string_view kPasswordKey = "PWD=";

enum class Kind { Query, Command };

// What one handler yields. The reply is sent in any case; value and taken only shape the log
// token.
struct Outcome {
    std::string reply;
    bool restartsNetwork = false;
    std::string value; // what the command's token carries after its key (the argument as read)
    bool taken = true; // false: the box refused the argument
};

using Handler = Outcome (*)(BoxState &, std::string_view argument, bool strict);

struct Entry {
    std::string_view key; // the spelling the box's clients send
    bool takesArgument;   // the key is a prefix; the rest of the text is the argument
    Kind kind;
    Handler run;
    std::string_view token; // the command-log token, followed by Outcome::value
};

Outcome Reply(std::string text)
{
    Outcome outcome;
    outcome.reply = std::move(text);
    return outcome;
}
Outcome Done(std::string value = {})
{
    Outcome outcome = Reply(std::string(BoxTextCommands::kDone));
    outcome.value = std::move(value);
    return outcome;
}
Outcome Refused()
{
    Outcome outcome = Reply(std::string(BoxTextCommands::kRefused));
    outcome.taken = false;
    return outcome;
}
Outcome Unknown()
{
    Outcome outcome = Reply(std::string(BoxTextCommands::kUnknownCommand));
    outcome.taken = false;
    return outcome;
}
Outcome WithValue(Outcome outcome, std::string value)
{
    outcome.value = std::move(value);
    return outcome;
}

// A plain decimal number without sign or blanks, as the box accepts in its arguments.
std::optional<int> ParseDecimal(std::string_view text, int low, int high)
{
    // Nine digits at most keep the value below 10^9, so the int cannot overflow. Leading zeros
    // pass ("007" is 7), while signs, blanks and empty text are refused.
    constexpr size_t kMaxDigits = 9;
    if (text.empty() || text.size() > kMaxDigits)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<std::array<uint8_t, 4>> ParseDottedQuad(std::string_view text)
{
    std::array<uint8_t, 4> octets{};
    for (size_t i = 0; i < octets.size(); ++i) {
        const size_t dot = text.find('.');
        const bool last = i + 1 == octets.size();
        // Only the last octet may lack a following dot: "1.2.3" fails at its third octet,
        // "1.2.3.4.5" at its fourth, and "1..2.3" on the empty octet.
        if (last != (dot == std::string_view::npos))
            return std::nullopt;
        const auto octet = ParseDecimal(text.substr(0, dot), 0, kMaxByte);
        if (!octet)
            return std::nullopt;
        octets[i] = static_cast<uint8_t>(*octet);
        text = last ? std::string_view{} : text.substr(dot + 1);
    }
    return octets;
}

std::string DottedQuad(const std::array<uint8_t, 4> &octets)
{
    return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) +
           "." + std::to_string(octets[3]);
}

std::string MacText(const std::array<uint8_t, 6> &mac)
{
    std::string text;
    for (size_t i = 0; i < mac.size(); ++i) {
        char pair[3];
        // Each byte becomes two upper-case hex digits joined by '-', so the default address reads
        // "00-1A-2B-3C-4D-5E"; pair holds two digits and the terminator.
        std::snprintf(pair, sizeof pair, "%02X", mac[i]);
        text += (i == 0 ? "" : "-");
        text += pair;
    }
    return text;
}

// A text setting sent as its value followed by ";".
std::string_view WithoutClosingSemicolon(std::string_view argument)
{
    // Only one ';' is dropped: "abc;" stores "abc" and "abc;;" stores "abc;".
    if (!argument.empty() && argument.back() == ';')
        argument.remove_suffix(1);
    return argument;
}

int RelayIndex(char letter, bool strict, char lastLetter)
{
    // Without strict case, lower case counts as upper. With strict case, 'a' lies above both 'H'
    // and 'L' and is refused.
    const char upper = strict ? letter : static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (upper < 'A' || upper > lastLetter)
        return -1;
    return upper - 'A';
}

// A switching command is carried out and answered with the box's reply; "2" tells that the
// 24 V supply is missing.
Outcome SwitchReply(const BoxState &s)
{
    // Every switching handler changes the state before this reply, so a box without supply still
    // switches and only its answer differs.
    return Reply(s.supply24V ? std::to_string(s.setCommandReply) : std::string(BoxTextCommands::kNoSupply));
}

Outcome SetStateWord(BoxState &s, uint8_t word)
{
    s.stateWord = word;
    return WithValue(SwitchReply(s), std::to_string(word));
}

Outcome SetRelay(BoxState &s, std::string_view argument, bool strict)
{
    // The argument after "SET" must be a letter, '=' and at least one digit. "A=1" sets bit 0 and
    // "C=0" clears bit 2, while "A=" and "A1" are refused.
    if (argument.size() < 3 || argument[1] != '=')
        return Refused();
    const int relay = RelayIndex(argument[0], strict, 'H');
    // Any value other than 0 energizes, as the USB side treats it.
    const auto value = ParseDecimal(argument.substr(2), 0, kMaxByte);
    if (relay < 0 || !value)
        return Refused();
    const uint8_t bit = static_cast<uint8_t>(1u << relay);
    s.stateWord = *value ? (s.stateWord | bit) : (s.stateWord & ~bit);
    // The token is the upper-case letter and the number read, so "seta=7" without strict case logs
    // "A=7".
    return WithValue(SwitchReply(s), std::string(1, char('A' + relay)) + "=" + std::to_string(*value));
}

Outcome SetPort(BoxState &s, std::string_view argument, bool)
{
    // One number from 0 to 255 replaces all eight relays at once; its token is "P=" and the
    // number.
    const auto word = ParseDecimal(argument, 0, kMaxByte);
    return word ? SetStateWord(s, static_cast<uint8_t>(*word)) : Refused();
}

Outcome SetSp6t(BoxState &s, uint8_t &position, std::string_view argument)
{
    const auto port = ParseDecimal(argument, 0, kSp6tPositions);
    if (!port)
        return Refused();
    position = static_cast<uint8_t>(*port);
    return WithValue(SwitchReply(s), std::to_string(*port));
}

Outcome SwitchCounter(BoxState &s, std::string_view argument, bool strict)
{
    // Only a letter and '?' form a counter query: "B?" reads counters[1], with letters A to L for
    // the twelve counters. Anything else is unknown and logged as not taken.
    if (argument.size() != 2 || argument[1] != '?')
        return Unknown();
    const int index = RelayIndex(argument[0], strict, 'A' + kCounterCount - 1);
    if (index < 0)
        return Unknown();
    return WithValue(Reply(std::to_string(s.counters[index])), std::string(1, char('A' + index)));
}

Outcome AllCounters(BoxState &s, std::string_view, bool)
{
    std::string text;
    for (int i = 0; i < kCounterCount; ++i) {
        // Produces "A=5;B=0;..." up to L, with no ';' before the first counter.
        text += (i == 0 ? "" : ";");
        text += static_cast<char>('A' + i);
        text += "=" + std::to_string(s.counters[i]);
    }
    return Reply(text);
}

Outcome StoreOctets(std::array<uint8_t, 4> &target, std::string_view argument)
{
    const auto octets = ParseDottedQuad(argument);
    if (!octets)
        return Refused();
    target = *octets;
    return Done(DottedQuad(target));
}

template <typename Number> Outcome StoreNumber(Number &target, std::string_view argument, int low, int high)
{
    const auto value = ParseDecimal(argument, low, high);
    if (!value)
        return Refused();
    // The range check comes before the cast, so narrowing to uint8_t cannot wrap.
    target = static_cast<Number>(*value);
    return Done(std::to_string(*value));
}

Outcome StoreFlag(bool &target, std::string_view argument)
{
    const auto flag = ParseDecimal(argument, 0, 1);
    if (!flag)
        return Refused();
    target = *flag == 1;
    return Done(std::to_string(*flag));
}

Outcome StoreText(std::string &target, std::string_view argument)
{
    target = std::string(WithoutClosingSemicolon(argument));
    return Done(target);
}

// The box restarts its network part: with DHCP off, the stored configuration is used.
void UseStoredConfiguration(BoxState &s)
{
    // With DHCP on, the in-use addresses stay as the network assigned them.
    if (!s.net.useDhcp) {
        s.net.ipInUse = s.net.ip;
        s.net.maskInUse = s.net.mask;
        s.net.gatewayInUse = s.net.gateway;
    }
}

Outcome RestartNetwork(BoxState &s)
{
    ++s.networkRestarts;
    UseStoredConfiguration(s);
    Outcome outcome = Done();
    outcome.restartsNetwork = true;
    return outcome;
}

Outcome RestartBox(BoxState &s)
{
    // Each restart kind has its own count. Both set restartsNetwork, which makes answer() drop the
    // held login settings.
    ++s.cpuRestarts;
    UseStoredConfiguration(s);
    Outcome outcome = Done();
    outcome.restartsNetwork = true;
    return outcome;
}

// QUERY builds an exact query whose token is the key's token alone. STORE builds a prefix command
// whose handler sees the argument as `a`. ACTION builds an exact entry of either kind.
#define QUERY(key, token, expr)                                                                              \
    {                                                                                                        \
        key, false, Kind::Query, [](BoxState &s, std::string_view, bool) { return Reply(expr); }, token      \
    }
#define STORE(key, token, expr)                                                                              \
    {                                                                                                        \
        key, true, Kind::Command, [](BoxState &s, std::string_view a, bool) { return expr; }, token          \
    }
#define ACTION(key, token, kind, expr)                                                                       \
    {                                                                                                        \
        key, false, kind, [](BoxState &s, std::string_view, bool) { return expr; }, token                    \
    }

std::string StateReply(const BoxState &s)
{
    return s.stateReplyOverride.empty() ? std::to_string(s.stateWord) : s.stateReplyOverride;
}

// Exact texts are tried first, then the prefixes from the longest to the shortest.
const std::vector<Entry> &CommandTable()
{
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t = {
            // Status and identity. The short spellings are the ones the box's help lists.
            QUERY("swPORT?", "?STATE", StateReply(s)),
            QUERY("SWPORT?", "?STATE", StateReply(s)),
            QUERY("SW_PORT?", "?STATE", StateReply(s)),
            QUERY(":MN?", "?MN", "MN=" + s.modelName),
            QUERY("MN?", "?MN", "MN=" + s.modelName),
            QUERY(":SN?", "?SN", "SN=" + s.serialNumber),
            QUERY("SN?", "?SN", "SN=" + s.serialNumber),
            QUERY("Firmware?", "?FW", s.ethernetFirmware),
            QUERY("HeatAlarm?", "?HEAT", std::to_string(s.heatAlarm)),
            QUERY("HEATALARM?", "?HEAT", std::to_string(s.heatAlarm)),
            QUERY("PWR?", "?24V", std::to_string(s.supply24V)),
            QUERY("ADD?", "?ADDR", std::to_string(s.address)),
            QUERY("OnPowerUp:LastState?", "?POWERUP", std::to_string(s.powerUpLastState)),
            QUERY("SP6TA:STATE?", "?SP6T:A", std::to_string(s.sp6tA)),
            QUERY("SP6TB:STATE?", "?SP6T:B", std::to_string(s.sp6tB)),
            QUERY("FAN?", "?FAN", std::to_string(s.fanOn)),
            QUERY("TEMP1?", "?TEMP1", s.temperatures[0]),
            QUERY("TEMP2?", "?TEMP2", s.temperatures[1]),
            QUERY("TEMP3?", "?TEMP3", s.temperatures[2]),
            {"scALL?", false, Kind::Query, AllCounters, "?COUNTERS"},
            {"sc", true, Kind::Query, SwitchCounter, "?COUNTER:"},
            // Switching and box settings.
            {"SET", true, Kind::Command, SetRelay, ""},
            {"SETP=", true, Kind::Command, SetPort, "P="},
            STORE(":SP6TA:State:", "SP6T:A=", SetSp6t(s, s.sp6tA, a)),
            STORE(":SP6TB:State:", "SP6T:B=", SetSp6t(s, s.sp6tB, a)),
            STORE("SetADD=", "ADDR=", StoreNumber(s.address, a, 0, kMaxByte)),
            ACTION("SCOUNTERS:STORE:INITIATE", "STORECOUNTERS", Kind::Command,
                   (++s.countersStoredCount, Done())),
            ACTION("ONPOWERUP:LASTSTATE:ON", "POWERUP=1", Kind::Command, (s.powerUpLastState = 1, Done())),
            ACTION("ONPOWERUP:LASTSTATE:OFF", "POWERUP=0", Kind::Command, (s.powerUpLastState = 0, Done())),
            // Network settings: reads.
            QUERY(":ETHERNET:CONFIG:IP?", "?NET:IP", DottedQuad(s.net.ip)),
            QUERY(":ETHERNET:CONFIG:SM?", "?NET:SM", DottedQuad(s.net.mask)),
            QUERY(":ETHERNET:CONFIG:NG?", "?NET:NG", DottedQuad(s.net.gateway)),
            QUERY(":ETHERNET:CONFIG:HTPort?", "?NET:HTPORT", std::to_string(s.net.httpPort)),
            QUERY(":ETHERNET:CONFIG:PWDENABLED?", "?NET:PWDENABLED", s.net.usePassword ? "1" : "0"),
            QUERY(":ETHERNET:CONFIG:PWD?", "?NET:PWD", s.net.password),
            QUERY(":ETHERNET:CONFIG:DHCPENABLED?", "?NET:DHCPENABLED", s.net.useDhcp ? "1" : "0"),
            QUERY(":ETHERNET:CONFIG:TELNETPORT?", "?NET:TELNETPORT", std::to_string(s.net.telnetPort)),
            QUERY(":ETHERNET:CONFIG:SSHPORT?", "?NET:SSHPORT", std::to_string(s.net.sshPort)),
            QUERY(":ETHERNET:CONFIG:SSHLoginName?", "?NET:SSHLOGINNAME", s.net.sshLoginName),
            QUERY(":ETHERNET:CONFIG:DHCPHostName?", "?NET:DHCPHOSTNAME", s.net.dhcpHostName),
            QUERY(":ETHERNET:CONFIG:MAC?", "?NET:MAC", MacText(s.net.mac)),
            QUERY(":ETHERNET:CONFIG:LISTEN?", "?NET:LISTEN",
                  DottedQuad(s.net.ipInUse) + ";" + DottedQuad(s.net.maskInUse) + ";" +
                      DottedQuad(s.net.gatewayInUse)),
            // Network settings: stores.
            STORE(":ETHERNET:Config:IP:", "NET:IP=", StoreOctets(s.net.ip, a)),
            STORE(":ETHERNET:Config:SM:", "NET:SM=", StoreOctets(s.net.mask, a)),
            STORE(":ETHERNET:Config:NG:", "NET:NG=", StoreOctets(s.net.gateway, a)),
            STORE(":ETHERNET:Config:HTPort:", "NET:HTPORT=", StoreNumber(s.net.httpPort, a, 1, kMaxPort)),
            STORE(":ETHERNET:Config:PWDEnabled:", "NET:PWDENABLED=", StoreFlag(s.net.usePassword, a)),
            STORE(":ETHERNET:Config:PWD:", "NET:PWD=", StoreText(s.net.password, a)),
            STORE(":ETHERNET:Config:DHCPEnabled:", "NET:DHCPENABLED=", StoreFlag(s.net.useDhcp, a)),
            STORE(":ETHERNET:Config:TELNETPORT:", "NET:TELNETPORT=",
                  StoreNumber(s.net.telnetPort, a, 1, kMaxPort)),
            STORE(":ETHERNET:Config:SSHPORT:", "NET:SSHPORT=", StoreNumber(s.net.sshPort, a, 1, kMaxPort)),
            STORE(":ETHERNET:CONFIG:SSHLOGINNAME:", "NET:SSHLOGINNAME=", StoreText(s.net.sshLoginName, a)),
            STORE(":ETHERNET:CONFIG:DHCPHostName:", "NET:DHCPHOSTNAME=", StoreText(s.net.dhcpHostName, a)),
            STORE(":ETHERNET:Config:TelnetPromptEnabled:", "NET:TELNETPROMPT=",
                  StoreNumber(s.net.telnetPromptEnabled, a, 0, 1)),
            ACTION(":ETHERNET:CONFIG:INIT", "NET:INIT", Kind::Command, RestartNetwork(s)),
            // Sent as a query; the box answers before it restarts.
            ACTION(":SYSTEM:RESET_CPU", "RESETCPU", Kind::Query, RestartBox(s)),
        };
        // stable_sort keeps the listed order among exact entries and among prefixes of equal
        // length. So "scALL?" is matched before the "sc" prefix, and "SETP=5" reaches "SETP="
        // rather than "SET", which would read it as relay P and refuse it.
        std::stable_sort(t.begin(), t.end(), [](const Entry &a, const Entry &b) {
            if (a.takesArgument != b.takesArgument)
                return !a.takesArgument;
            // For two exact entries this is false both ways, so they count as equal.
            return a.takesArgument && a.key.size() > b.key.size();
        });
        return t;
    }();
    return table;
}

#undef QUERY
#undef STORE
#undef ACTION

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

std::string_view WithoutLeadingColon(std::string_view text)
{
    if (!text.empty() && text.front() == ':')
        text.remove_prefix(1);
    return text;
}

// The entry a text names and the argument that follows the key.
std::optional<std::pair<const Entry *, std::string_view>> FindEntry(std::string_view text, bool strict)
{
    // Without strict case, a leading ':' is optional on both sides and case is ignored, so ":mn?"
    // matches ":MN?". With strict case, the text must match a key byte for byte.
    const std::string_view bare = strict ? text : WithoutLeadingColon(text);
    for (const Entry &entry : CommandTable()) {
        const std::string_view key = strict ? entry.key : WithoutLeadingColon(entry.key);
        if (!entry.takesArgument) {
            if (strict ? bare == key : SameLetters(bare, key))
                return std::make_pair(&entry, std::string_view{});
            continue;
        }
        // A prefix needs at least one character after it, so "SET" or "sc" alone is unknown
        // instead of running with an empty argument.
        if (bare.size() <= key.size())
            continue;
        const std::string_view head = bare.substr(0, key.size());
        if (strict ? head == key : SameLetters(head, key))
            return std::make_pair(&entry, bare.substr(key.size()));
    }
    return std::nullopt;
}

std::string NotTaken(std::string_view text)
{
    return kNotTakenMark + std::string(text);
}

// The reply; `token` becomes the text's command-log token.
Outcome Run(BoxState &state, std::string_view command, const AnswerOptions &options, std::string &token)
{
    const auto found = FindEntry(command, options.strictLetterCase);
    // The not-taken token is replaced only when the handler took the argument.
    token = NotTaken(command);
    if (!found)
        return Unknown();
    const auto [entry, argument] = *found;
    // With commandsAnsweredZero, each Command entry is refused before its handler runs, so the
    // state stays unchanged. Queries still run, :SYSTEM:RESET_CPU included.
    if (options.commandsAnsweredZero && entry->kind == Kind::Command)
        return Refused();
    Outcome outcome = entry->run(state, argument, options.strictLetterCase);
    if (outcome.taken)
        token = std::string(entry->token) + outcome.value;
    return outcome;
}

struct PrefixSplit {
    bool present = false;
    std::string_view password;
    std::string_view command;
};

// "PWD=secret;SETA=1" (the driver's form) or "PWD=secret&SETA=1" (the help page's form).
PrefixSplit SplitPasswordPrefix(std::string_view text, bool strict)
{
    // Text shorter than the key gives a shorter head and never matches.
    const std::string_view head = text.substr(0, kPasswordKey.size());
    if (!(strict ? head == kPasswordKey : SameLetters(head, kPasswordKey)))
        return {false, {}, text};
    const std::string_view rest = text.substr(kPasswordKey.size());
    // ';' or '&' ends the password: "PWD=abc;SETA=1" gives password "abc" and command "SETA=1".
    // "PWD=abc" alone gives an empty command, which finds no entry.
    const size_t end = rest.find_first_of(";&");
    if (end == std::string_view::npos)
        return {true, rest, {}};
    return {true, rest.substr(0, end), rest.substr(end + 1)};
}

struct LoginFields {
    bool usePassword;
    std::string password;
    std::string sshLoginName;
};

LoginFields LoginOf(const BoxState &s)
{
    return {s.net.usePassword, s.net.password, s.net.sshLoginName};
}

} // namespace

std::string BoxTextCommands::answerCommand(BoxState &state, std::string_view command,
                                           const AnswerOptions &options)
{
    return carryOut(state, command, options).reply;
}

TextOutcome BoxTextCommands::carryOut(BoxState &state, std::string_view command, const AnswerOptions &options)
{
    TextOutcome outcome;
    // Runs the command alone: no password check, no received text and no log entry. The caller
    // gets the token.
    outcome.reply = Run(state, command, options, outcome.token).reply;
    return outcome;
}

void BoxTextCommands::recordOnly(std::string_view text)
{
    model_.with([&](BoxState &s) { s.received.emplace_back(text); });
}

std::string BoxTextCommands::answer(std::string_view text, TextChannel channel, const AnswerOptions &options)
{
    // mutex_ is always taken before the model's lock, here and in the two methods below, so inUse_
    // and the box change together.
    std::lock_guard<std::mutex> guard(mutex_);
    return model_.with([&](BoxState &s) {
        s.received.emplace_back(text);
        std::string_view command = text;
        if (channel != TextChannel::Ssh) {
            const PrefixSplit split = SplitPasswordPrefix(text, options.strictLetterCase);
            // A held value, kept since a login setting changed, wins over the stored one.
            const bool usePassword = inUse_.usePassword.value_or(s.net.usePassword);
            const std::string &password = inUse_.password ? *inUse_.password : s.net.password;
            // With passwords on, a missing or wrong prefix logs the whole text as not taken and
            // runs nothing.
            if (usePassword && (!split.present || split.password != password)) {
                s.commandLog.push_back(NotTaken(text));
                return std::string(kIncorrectPassword);
            }
            // The prefix is stripped even when passwords are off; text without one passes
            // unchanged.
            command = split.command;
        }
        const LoginFields before = LoginOf(s);
        std::string token;
        Outcome outcome = Run(s, command, options, token);
        s.commandLog.push_back(std::move(token));
        if (outcome.restartsNetwork) {
            inUse_ = {};
            return outcome.reply;
        }
        // A login setting stored now guards the box only after its network part restarts.
        if (!inUse_.usePassword && before.usePassword != s.net.usePassword)
            inUse_.usePassword = before.usePassword;
        if (!inUse_.password && before.password != s.net.password)
            inUse_.password = before.password;
        if (!inUse_.sshLoginName && before.sshLoginName != s.net.sshLoginName)
            inUse_.sshLoginName = before.sshLoginName;
        return outcome.reply;
    });
}

bool BoxTextCommands::sshLoginAccepted(std::string_view user, std::string_view password)
{
    std::lock_guard<std::mutex> guard(mutex_);
    return model_.with([&](BoxState &s) {
        // SSH logins check the held name and password, so login changes also wait for a network
        // restart. The password is compared whether usePassword is on or not.
        const std::string &login = inUse_.sshLoginName ? *inUse_.sshLoginName : s.net.sshLoginName;
        const std::string &expected = inUse_.password ? *inUse_.password : s.net.password;
        return user == login && password == expected;
    });
}

void BoxTextCommands::applyStoredSettings()
{
    std::lock_guard<std::mutex> guard(mutex_);
    // Does what a restart does to the settings, dropping the held values and putting the stored
    // addresses in use when DHCP is off, without counting a restart.
    inUse_ = {};
    model_.with([](BoxState &s) { UseStoredConfiguration(s); });
}

} // namespace boxsim
