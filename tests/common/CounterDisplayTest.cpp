/*
 * Checks that counters are shown with a comma every three digits and highlighted only when they
 * pass ten million. It also checks that a label showing a counter gets that text and colours.
 */
#include "CounterDisplay.h"
#include "Colors.h"

#include <QLabel>
#include <QLocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {
struct CounterCase {
    int64_t value;
    const char *text;
    bool highlighted;
};

// Highlighting begins strictly above 10,000,000, so 10,000,000 itself stays plain and negative
// values are never highlighted. The int64 minimum must format in full without overflowing on
// negation.
const CounterCase kCounterCases[] = {
    {0, "0", false},
    {1, "1", false},
    {999, "999", false},
    {1000, "1,000", false},
    {999999, "999,999", false},
    {1000000, "1,000,000", false},
    {9999999, "9,999,999", false},
    {10000000, "10,000,000", false},
    {10000001, "10,000,001", true},
    {900000000, "900,000,000", true},
    {std::numeric_limits<int32_t>::max(), "2,147,483,647", true},
    {-1, "-1", false},
    {-1234, "-1,234", false},
    {-1000000, "-1,000,000", false},
    {std::numeric_limits<int32_t>::min(), "-2,147,483,648", false},
    {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808", false},
};

TEST(CounterDisplay, FormatsAndHighlightsEveryCase)
{
    for (const CounterCase &c : kCounterCases) {
        EXPECT_EQ(FormatCounter(c.value).toStdString(), c.text) << "value " << c.value;
        EXPECT_EQ(IsCounterHighlighted(c.value), c.highlighted) << "value " << c.value;
    }
}

TEST(CounterDisplay, CommaWhateverTheLocale)
{
    // The default locale is saved here and put back at the end, so later tests do not run under
    // German or French number formatting.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatCounter(10000001).toStdString(), "10,000,001");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(FormatCounter(1234567).toStdString(), "1,234,567");
    QLocale::setDefault(before);
}

TEST(CounterDisplay, LabelShowsTheCounterInItsColours)
{
    struct LabelCase {
        int64_t value;
        QColor text;
        QColor back;
    };
    const LabelCase cases[] = {
        {10000000, WindowTextColor(), ButtonFaceColor()},
        {10000001, Colors::White, Colors::DarkRed},
        {0, WindowTextColor(), ButtonFaceColor()},
    };
    QLabel label;
    // The label starts hidden, so the loop also proves that ShowCounter makes it visible.
    label.setVisible(false);
    for (const LabelCase &c : cases) {
        ShowCounter(&label, c.value);
        EXPECT_FALSE(label.isHidden()) << "value " << c.value;
        EXPECT_EQ(label.text(), FormatCounter(c.value)) << "value " << c.value;
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), c.text) << "value " << c.value;
        EXPECT_EQ(label.palette().color(QPalette::Window), c.back) << "value " << c.value;
        // The background colour only paints when autoFillBackground is set, so each case checks it
        // along with the palette.
        EXPECT_TRUE(label.autoFillBackground());
    }
}
} // namespace
