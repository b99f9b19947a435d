#pragma once
#include "BoxModel.h"
#include "HidBackend.h"

#include <cstdint>
#include <optional>

namespace boxsim {

// The box's firmware loader over USB. The box restarts into it when it is restarted with the
// memory's last byte set to "Y" (the in-program update) or by the loader restart (the external
// upgrade program), and then enumerates with product 0x12. A box whose firmware is damaged
// (serial number "FN") runs its loader all the time beside its identity answers.
//
// Each record arrives in one report, its characters from byte 1 up to the first 0 byte; the
// answer echoes byte 1 and carries in byte 2 "O" (go on) or, after the end record, "F"
// (finished: the box leaves its loader). Every record taken is kept, in order, in
// BoxState::flashedRecords, so a test can compare the flashed image with the file. The knob
// BoxState::loaderRefuseRecord makes the loader answer that record with loaderRefusalStatus.
class BoxLoaderProtocol {
public:
    static constexpr uint8_t kGoOn = 'O';
    static constexpr uint8_t kFinished = 'F';
    static constexpr uint8_t kStayInLoader = 'Y'; // memory's last byte before the restart

    // Whether the box hands this report to its loader rather than to its command set.
    static bool TakesReport(const BoxState &box, const device::Report &request);
    // The loader's answer to one report; none for a report that is not a record.
    static std::optional<device::Report> Answer(BoxState &box, const device::Report &request);
    // What a restart does: the box comes back in its loader when asked to.
    static void AfterRestart(BoxState &box);
};

} // namespace boxsim
