#include "BlankText.h"

#include <gtest/gtest.h>

namespace {

TEST(BlankText, TrimsSpacesOnlyAtBothEnds)
{
    const struct {
        const char *text;
        const char *trimmed;
        bool blank;
    } cases[] = {
        {"", "", true},
        {"   ", "", true},
        {"a", "a", false},
        {"  a b  ", "a b", false},
        {"SN1 SN2 ", "SN1 SN2", false},
        {" x", "x", false},
        // Only spaces are blanks: a tab or a line end is text and stays.
        {"\t", "\t", false},
        {" a\r\n ", "a\r\n", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << '"' << c.text << '"';
        EXPECT_EQ(IsBlank(c.text), c.blank) << '"' << c.text << '"';
    }
}

} // namespace
