#pragma once
#include <cstdint>

// One read of a box's switch-state word, with the two ways it can fail told apart from a state.
// `word` holds the box's relays (bit i = relay "A" + i energized; SP4T boxes: one-hot nibbles)
// only when ok(); otherwise it is 0 and says nothing about the relays.
struct SwitchStatesRead {
    enum class Outcome {
        Read,     // the box answered: `word` is its state
        NoAnswer, // no box open, no reply, or a reply without a state
        NoSupply, // USB, from kFirmwareWith24VCheck on: the box reports its 24 V supply missing
    };

    Outcome outcome = Outcome::NoAnswer;
    uint16_t word = 0;

    bool ok() const { return outcome == Outcome::Read; }

    static SwitchStatesRead Of(uint16_t state) { return {Outcome::Read, state}; }
    static SwitchStatesRead Failed(Outcome why) { return {why, 0}; }
};
