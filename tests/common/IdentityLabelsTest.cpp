#include "IdentityLabels.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A reader that answers `result` and leaves `text` behind, as a driver does (a failed USB read
// can leave bytes of another report, a failed Ethernet read the failure text "-1").
IdentityReader Answering(int16_t result, std::string text)
{
    return [result, text](std::string &out) {
        out = text;
        return result;
    };
}

struct IdentityCase {
    int16_t result;
    const char *text;
    bool shown;
};

const IdentityCase kIdentityCases[] = {
    {1, "VK-2SPDT-50", true},
    {2, "11501010042", true},  // any answer but 0 is a read
    {0, "-1", false},          // the Ethernet failure text
    {0, "VK-2SPDT-50", false}, // what a failed USB read left behind
    {1, "", false},            // an SSH query that got nothing
    {1, "   ", false},
    {1, " SN 7 ", true}, // shown as it came
};

TEST(IdentityLabelsTest, OnlyAReadWithATextIsShown)
{
    for (const IdentityCase &c : kIdentityCases) {
        SCOPED_TRACE(std::to_string(c.result) + " \"" + c.text + "\"");
        const std::optional<QString> text = ReadIdentityText(Answering(c.result, c.text));
        EXPECT_EQ(text.has_value(), c.shown);
        EXPECT_EQ(text.value_or(QString()).toStdString(), c.shown ? c.text : "");

        QLabel label(QStringLiteral("Not Exist"));
        EXPECT_EQ(ReadIdentityInto(&label, Answering(c.result, c.text), QStringLiteral("S/N: ")), c.shown);
        EXPECT_EQ(label.text().toStdString(), c.shown ? std::string("S/N: ") + c.text : "Not Exist");
        EXPECT_EQ(label.textFormat(), c.shown ? Qt::PlainText : Qt::AutoText);
    }
}

TEST(IdentityLabelsTest, OrNoneEmptiesTheLabelWithoutAText)
{
    for (const IdentityCase &c : kIdentityCases) {
        SCOPED_TRACE(std::to_string(c.result) + " \"" + c.text + "\"");
        QLabel label(QStringLiteral("VK-2SPDT-50"));
        EXPECT_EQ(ReadIdentityOrNone(&label, Answering(c.result, c.text)), c.shown);
        EXPECT_EQ(label.text().toStdString(), c.shown ? c.text : "");
    }
}

TEST(IdentityLabelsTest, ReaderStartsFromAnEmptyText)
{
    std::string seen = "unset";
    ReadIdentityText([&seen](std::string &text) {
        seen = text;
        return int16_t{0};
    });
    EXPECT_EQ(seen, "");
}

TEST(IdentityLabelsTest, LabelGoneDuringTheReadIsLeftAlone)
{
    auto label = std::make_unique<QLabel>(QStringLiteral("Not Exist"));
    QLabel *raw = label.get();
    const bool shown = ReadIdentityInto(raw, [&label](std::string &text) {
        label.reset(); // the window closed while the box was asked
        text = "VK-2SPDT-50";
        return int16_t{1};
    });
    EXPECT_FALSE(shown);
}

} // namespace
