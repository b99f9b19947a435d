#pragma once
#include "BoxModel.h"
#include "HidBackend.h"

#include <optional>

namespace boxsim {

// What a box does with one USB request report.
struct UsbAnswer {
    std::optional<device::Report> reply; // none: the box does not answer
    bool restarts = false;               // the box restarts: its open handles die
};

// The box's side of the USB command set: identity (40, 41, 99), switching and state, SP4T and SP6T,
// counters, 24 V, heat alarm, fan, temperatures, memory (address in location 40), power-up mode,
// restarts, network settings (250 to 253) and the text command 42. Unknown codes, commands that need
// newer firmware than the box has and commands with wrong guard bytes get no answer. A box in its
// firmware loader answers nothing here.
UsbAnswer AnswerUsbRequest(BoxState &state, const device::Report &request);

} // namespace boxsim
