/*
 * Tests FirmwareText, which builds the firmware text the panels compare from a box's identity, and
 * BoxIdentity::FromReply, which reads that identity from a device report. Under the default
 * naming, a firmware number below 3 gives "A0", except that family 121 gives its first two letters
 * with "-ID121". Letters at or above "D0" are kept as four characters, and lower ones are cut to
 * two. Family 95 gives the two letters with "-ID95" under either naming, while Family95Only naming
 * treats 121 like any other family.
 */
#include "BoxIdentity.h"

#include <gtest/gtest.h>

namespace {

// The kind letters are fixed at 'S' and 'W', and exactly four letter bytes are copied, so the
// letters text must hold at least four characters.
BoxIdentity Identity(uint8_t firmware, uint8_t family, const char letters[5])
{
    BoxIdentity id;
    id.firmwareNumber = firmware;
    id.familyId = family;
    id.kindLetter1 = 'S';
    id.kindLetter2 = 'W';
    for (int i = 0; i < 4; ++i)
        id.firmwareLetters[i] = static_cast<uint8_t>(letters[i]);
    return id;
}

} // namespace

TEST(FirmwareTextTest, BuildsTheLettersThePanelsCompare)
{
    struct Case {
        uint8_t firmware;
        uint8_t family;
        const char *letters;
        FamilyNaming naming;
        const char *expected;
    };
    const Case cases[] = {
        {19, 18, "E9A1", FamilyNaming::Families121And95, "E9A1"}, // at or above "D0": four characters
        {19, 18, "D0xy", FamilyNaming::Families121And95, "D0xy"},
        {19, 18, "C9A1", FamilyNaming::Families121And95, "C9"},   // below "D0": two
        {19, 18, "d0A1", FamilyNaming::Families121And95, "d0A1"}, // lower case sorts above upper case
        {2, 18, "E9A1", FamilyNaming::Families121And95, "A0"},    // firmware below 3
        {0, 0, "\0\0\0\0", FamilyNaming::Families121And95, "A0"}, // a box that did not answer
        {2, 121, "B3A1", FamilyNaming::Families121And95, "B3-ID121"},
        {19, 95, "E9A1", FamilyNaming::Families121And95, "E9-ID95"},
        {19, 95, "E9A1", FamilyNaming::Family95Only, "E9-ID95"},
        {19, 121, "E9A1", FamilyNaming::Family95Only, "E9A1"}, // the listing treats 121 as any family
        {2, 121, "E9A1", FamilyNaming::Family95Only, "A0"},
    };
    for (const auto &c : cases) {
        // For example, firmware 19 with "C9A1" is below "D0" and gives "C9", while "d0A1" stays
        // four characters because lower case sorts above upper case.
        EXPECT_EQ(FirmwareText(Identity(c.firmware, c.family, c.letters), c.naming), c.expected)
            << "firmware " << int(c.firmware) << " family " << int(c.family) << " letters " << c.letters;
    }
}

TEST(FirmwareTextTest, ReadsTheIdentityBytesOfTheReply)
{
    // Zero-initialised, so every byte after the ten copied is 0.
    device::Report reply{};
    const uint8_t bytes[] = {0, 99, 21, 38, 'S', 'E', 'F', '1', 'B', '2'};
    std::copy(std::begin(bytes), std::end(bytes), reply.begin());
    const BoxIdentity id = BoxIdentity::FromReply(reply);
    // The reply's third byte is the firmware number and the fourth is the family. "F1B2", taken
    // from the last four copied bytes, is at or above "D0" and so stays four characters.
    EXPECT_EQ(id.firmwareNumber, 21);
    EXPECT_EQ(id.familyId, 38);
    EXPECT_EQ(FirmwareText(id), "F1B2");
    EXPECT_TRUE(IsSupportedBox(id.familyId, id.kindLetter1, id.kindLetter2, ""));
}
