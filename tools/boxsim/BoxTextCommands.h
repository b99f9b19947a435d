#pragma once
#include "BoxModel.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace boxsim {

// The road a text came by: HTTP and Telnet texts may carry the "PWD=...;" prefix, while an
// SSH session was authenticated at login and its lines carry no prefix.
enum class TextChannel { Http, Telnet, Ssh };

struct AnswerOptions {
    // Accept only the exact spellings the box's clients send (":ETHERNET:Config:IP:" for a
    // store, ":ETHERNET:CONFIG:IP?" for a read, ...). Off, the box reads texts without
    // regard to letter case and to one leading ":", as the real firmware does.
    bool strictLetterCase = false;
    // Commands are answered "0" and not carried out (a box that refuses every command).
    bool commandsAnsweredZero = false;
};

// What the box answered to a text and the command-log token of it (CommandTokens.h).
struct TextOutcome {
    std::string reply;
    std::string token;
};

// The box's side of the Ethernet command set: one received text in, one reply text out.
//
// Network settings stored over the network (password switch, password, SSH login name) take
// effect when the box restarts its network part (":ETHERNET:CONFIG:INIT", ":SYSTEM:RESET_CPU"
// or applyStoredSettings()); until then the values in use before the store still guard the
// box. A test that edits BoxState directly changes the values in use at once.
class BoxTextCommands {
public:
    static constexpr std::string_view kIncorrectPassword = "Incorrect Password";
    static constexpr std::string_view kUnknownCommand = "Unknown Command";
    static constexpr std::string_view kDone = "1";
    static constexpr std::string_view kNoSupply = "2";
    static constexpr std::string_view kRefused = "0";

    explicit BoxTextCommands(BoxModel &model) : model_(model) {}

    // Records the text in BoxState::received and its token in BoxState::commandLog, checks the
    // password prefix on HTTP and Telnet, and returns the reply (without a line end).
    std::string answer(std::string_view text, TextChannel channel, const AnswerOptions &options = {});

    // Records a text that reached a box which does not answer.
    void recordOnly(std::string_view text);

    // SSH login: the login name and password in use.
    bool sshLoginAccepted(std::string_view user, std::string_view password);

    // The box restarts its network part: stored settings become the ones in use.
    void applyStoredSettings();

    // The reply to a command or query whose password prefix has been dealt with; changes
    // the state as the box would. Stores of the login settings are not staged here.
    static std::string answerCommand(BoxState &state, std::string_view command,
                                     const AnswerOptions &options = {});
    // The same, with the command's token (not logged here).
    static TextOutcome carryOut(BoxState &state, std::string_view command, const AnswerOptions &options = {});

private:
    // Login settings in use while a store of them over the network awaits a restart.
    struct LoginInUse {
        std::optional<bool> usePassword;
        std::optional<std::string> password;
        std::optional<std::string> sshLoginName;
    };

    BoxModel &model_;
    std::mutex mutex_;
    LoginInUse inUse_;
};

} // namespace boxsim
