// The start window's Ethernet connection against something at the address that answers, but not
// with a switch box's identity: binary garbage, pages of text, a model no panel is made for. The
// operator is told which address answered so, no panel opens, and the window stays usable.
#include "BoxServers.h"
#include "ChooseDemoForm.h"
#include "EthernetIdentity.h"
#include "EthernetInput.h"
#include "StartWindowFixture.h"
#include "WindowNames.h"

#include <QLineEdit>
#include <QRadioButton>

#include <string>

namespace {

constexpr char kGoodModel[] = "VK-2SPDT-50";
constexpr auto &kGoodPanel = WindowNames::kHubPanel; // where kGoodModel is routed
constexpr char kGoodSerial[] = "11501010042";

const std::string kBinary("\x01\xFE\x00\x7F\x80\x1B[2J\xC3\xA9", 11);

// Start-window fixture that picks a protocol with its port and checks whether any Ethernet panel
// came up.
class ChooseDemoFormIdentityTest : public StartWindowTest {
protected:
    void chooseProtocol(ChooseDemoForm &start, int option, int port)
    {
        // Option i pairs with boxes[i]: 0 with Text2, 1 with Text1, 2 with Text3.
        start.Option1[option]->setChecked(true);
        QLineEdit *boxes[] = {start.Text2, start.Text1, start.Text3};
        boxes[option]->setText(QString::number(port));
    }

    bool anyPanelShown() const
    {
        for (const EthernetRoute &row : kEthernetRoutes) {
            // Routes with no panel name are skipped; a panel counts only when it is both loaded
            // and visible.
            QWidget *panel = row.panel.empty() ? nullptr : Forms().loaded(loadedName(row.panel));
            if (panel && panel->isVisible())
                return true;
        }
        return false;
    }
};

TEST_F(ChooseDemoFormIdentityTest, AJunkIdentityIsNamedWithTheAddressAndOpensNoPanel)
{
    const QString junk = QString::fromStdString(JunkIdentityMessage("127.0.0.1"));
    // Each case puts something other than a short plain identity into one identity field. A model
    // name of 1 << 20 characters is expected to fail the read itself, so it gives the not-found
    // message rather than the junk message.
    const struct {
        const char *name;
        int option; // 0 HTTP, 1 Telnet
        std::string serial;
        std::string model;
        QString message;
    } cases[] = {
        {"binary serial number", 0, kBinary, kGoodModel, junk},
        {"binary model name", 0, kGoodSerial, kBinary, junk},
        {"binary model name over Telnet", 1, kGoodSerial, "VK-\x01\x02\xFE-50", junk},
        {"serial number of a hundred characters", 0, std::string(100, '7'), kGoodModel, junk},
        {"model name past a reply's worth: a failed read", 0, kGoodSerial, std::string(1 << 20, 'M'),
         QString::fromLatin1(kDeviceNotFoundMessage.data(), qsizetype(kDeviceNotFoundMessage.size()))},
        {"model name past a reply's worth over Telnet", 1, kGoodSerial, std::string(1 << 20, 'M'),
         QString::fromLatin1(kDeviceNotFoundMessage.data(), qsizetype(kDeviceNotFoundMessage.size()))},
        {"model name of no panel", 0, kGoodSerial, "QX-5ABCD-77",
         QString::fromStdString(UnknownModelMessage("127.0.0.1", "QX-5ABCD-77"))},
    };
    for (const auto &c : cases) {
        boxsim::BoxState state;
        state.serialNumber = c.serial;
        state.modelName = c.model;
        boxsim::BoxModel model(state);
        // Each case gets a fresh box and servers. Port 0 lets each server take a free port, which
        // is read back through ports().
        boxsim::BoxServers servers(model, {.http = 0, .telnet = 0});
        const int port[] = {servers.ports().http, servers.ports().telnet};

        // Windows, shared state and the dialog record are reset before every case, so the messages
        // and panels checked are that case's own.
        Forms().deleteAll();
        settle(1);
        Module1() = SharedState{};
        dialogs.forget();
        dialogs.answerOkBoxes(true);
        QPointer<ChooseDemoForm> start = startWindow();
        start->Text5->setText("127.0.0.1");
        chooseProtocol(*start, c.option, port[c.option]);
        start->Command2_Click();
        settle();

        EXPECT_EQ(dialogs.messages(), QStringList(c.message)) << c.name;
        EXPECT_FALSE(anyPanelShown()) << c.name;
        ASSERT_TRUE(start) << c.name;
        EXPECT_TRUE(start->isVisible()) << c.name << ": the start window stays";
        EXPECT_TRUE(start->EndProg) << c.name << ": closing it still ends the program";

        // Still usable: the same box, now answering as a box, is connected to.
        model.with([](boxsim::BoxState &s) {
            s.serialNumber = kGoodSerial;
            s.modelName = kGoodModel;
        });
        dialogs.forget();
        start->Command2_Click();
        settle();
        EXPECT_EQ(dialogs.messages(), QStringList()) << c.name;
        EXPECT_TRUE(Forms().loaded(loadedName(kGoodPanel))) << c.name << ": the next try connects";
        EXPECT_FALSE(ends.ended()) << c.name;
    }
}

// The cases pin the bounds: a text of kMaxIdentityLength characters passes and one more character
// fails. A trailing carriage return or an embedded zero byte fails even in an otherwise good model
// name.
TEST(EthernetIdentity, ShortPrintableTextIsAnIdentityAndNothingElseIs)
{
    const struct {
        std::string value;
        bool identity;
    } cases[] = {
        {"VK-2SP6T-A12", true},
        {"11501010042", true},
        {"", true}, // an empty answer is refused earlier, as a box that is not found
        {"WJVK 8SPDT~A18", true},
        {std::string(kMaxIdentityLength, 'x'), true},
        {std::string(kMaxIdentityLength + 1, 'x'), false},
        {"VK-2SPDT-50\r", false},
        {std::string("VK\0-2", 5), false},
        {"VK-\xC3\xA9", false},
        {"\x7F", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsIdentityText(c.value), c.identity) << '"' << c.value << '"';
}

} // namespace
