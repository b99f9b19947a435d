// The demonstration road: the start window's "Start Demo" opens the hub as the two-relay panel;
// clicks count cycles and nothing reaches a box, even one that is plugged in.
#include "Colors.h"
#include "PanelFixture.h"
#include "PowerSupplyFrame.h"
#include "RelayFigure.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class DemoTest : public PanelTest {
protected:
    QPointer<TestForm> startDemo(const QString &model)
    {
        QPointer<ChooseDemoForm> start = Forms().form<ChooseDemoForm>(ChooseDemoForm::kName);
        start->show();
        start->DemoList->setCurrentText(model);
        start->SetButton_Click();
        QPointer<TestForm> panel = hub();
        quietTimers(panel);
        settle();
        return panel;
    }
};

TEST_F(DemoTest, TheDemoPanelCountsClicksAndSendsNothing)
{
    const boxsim::SimBox box = bus.addBox(Box()); // present, but a demonstration never talks to it
    QPointer<TestForm> panel = startDemo("VK-2SPDT-50");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->windowTitle(), QString(ChooseDemoForm::kTitle) + "  - DEMO Mode");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->LabelControl->text(), "DEMO Control");
    EXPECT_EQ(panel->Label6->text(), "VK-2SPDT-50");
    EXPECT_TRUE(panel->PSFrame->isVisible());
    EXPECT_TRUE(panel->PSFrame->showsPresent());
    EXPECT_FALSE(panel->Ethernet_Command->isVisible());
    EXPECT_FALSE(panel->Relay[0]->terminationsVisible()) << "a -50 model has no terminations fitted";

    // The activation's poll showed the demonstration counters; relay B is past the service limit.
    EXPECT_EQ(panel->LabelCS[1]->text(), "10,000,001");
    EXPECT_EQ(panel->LabelCS[1]->palette().color(QPalette::Window), Colors::DarkRed);
    EXPECT_LE(Module1().SwitchCounters[0], 1'000'000);

    QTest::mouseClick(panel->Check1[1], Qt::LeftButton);
    EXPECT_EQ(Module1().SwitchCounters[1], 10'000'002);
    EXPECT_EQ(panel->Check1[1]->text(), "COM -> 2");
    EXPECT_TRUE(panel->Relay[1]->energizedPairVisible());
    QTest::mouseClick(panel->Check1[1], Qt::LeftButton); // back to rest: not a cycle
    EXPECT_EQ(Module1().SwitchCounters[1], 10'000'002);
    panel->PSTimer_Timer();
    EXPECT_EQ(panel->LabelCS[1]->text(), "10,000,002");

    dialogs.answerOkBoxes(true);
    panel->Text1->setText("5");
    QTest::mouseClick(panel->Command4, Qt::LeftButton); // no box answers a demonstration
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the address is not reported as changed";
    EXPECT_TRUE(bus.writes(box.path).empty()) << "nothing reaches a box in demonstration";
    EXPECT_FALSE(ends.ended());
}

TEST_F(DemoTest, TerminationPicturesFollowTheModelName)
{
    const struct {
        const char *model;
        bool terminations;
    } cases[] = {
        {"VK-2SPDT-50", false}, {"VK-2SPDT-40", false}, {"VK-2SPDT-A26", true}, {"VK-2SPDT-A18", true}};
    for (const auto &c : cases) {
        QPointer<TestForm> panel = startDemo(c.model);
        ASSERT_TRUE(panel) << c.model;
        EXPECT_EQ(panel->Label6->text(), c.model);
        for (RelayFigure *figure : panel->Relay)
            EXPECT_EQ(figure->terminationsVisible(), c.terminations) << c.model;
        panel->Unload(); // a hand-off: the next demonstration loads a fresh panel
        settle();
    }
}

} // namespace
