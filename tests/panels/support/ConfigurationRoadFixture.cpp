#include "ConfigurationRoadFixture.h"

#include "CheckBoxControl.h"
#include "ConfigRelayFigure.h"
#include "TestForm.h"
#include "TestForm_3.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>

namespace paneltest {

namespace {
template <class Parent> std::function<void(FreeControlPanel &)> Press(void (Parent::*button)())
{
    return [button](FreeControlPanel &parent) {
        auto *panel = qobject_cast<Parent *>(&parent);
        ASSERT_TRUE(panel);
        (panel->*button)();
    };
}
} // namespace

const ConfigKind &Config(const std::string &name)
{
    static const std::map<std::string, ConfigKind> kinds = {
        {"TestForm_2", {"TestForm_2", "TestForm", "VK-2SPDT-A18", Press(&TestForm::Command2_Click)}},
        {"TestForm_21", {"TestForm_21", "TestForm", "VK-2SPDT-A18", Press(&TestForm::Command1_Click)}},
        {"TestForm_31", {"TestForm_31", "TestForm_3", "VK-3SPDT-A18", Press(&TestForm_3::Command1_Click)}},
        {"TestForm_32", {"TestForm_32", "TestForm_3", "VK-3SPDT-A18", Press(&TestForm_3::Command3_Click)}},
        {"Aalone_B_IN", {"Aalone_B_IN", "TestForm_3", "VK-3SPDT-A18", Press(&TestForm_3::Command5_Click)}},
        {"C_IN", {"C_IN", "TestForm_3", "VK-3SPDT-A18", Press(&TestForm_3::Command2_Click)}},
        {"TestForm_1to2", {"TestForm_1to2", nullptr, "WJ-511", {}}},
    };
    return kinds.at(name);
}

QPointer<ConfigurationPanel> ConfigurationRoadTest::openConfiguration(Road road, const ConfigKind &kind)
{
    return openConfiguration(road, kind, BoxFor(kind.model));
}

QPointer<ConfigurationPanel> ConfigurationRoadTest::openConfiguration(Road road, const ConfigKind &kind,
                                                                      boxsim::BoxState state)
{
    const QString name = QString::fromLatin1(kind.name);
    if (!kind.parent) {
        config_ = qobject_cast<ConfigurationPanel *>(openWindow(road, name, std::move(state)).data());
        return config_;
    }
    QPointer<FreeControlPanel> parent = open(road, QString::fromLatin1(kind.parent), std::move(state));
    if (!parent)
        return {};
    mark();
    kind.handOff(*parent);
    config_ = qobject_cast<ConfigurationPanel *>(waitForWindow(name).data());
    if (!config_)
        ADD_FAILURE() << RoadName(road) << ": " << kind.name << " is not shown";
    return config_;
}

void ConfigurationRoadTest::press(int group, int button)
{
    ASSERT_TRUE(config_);
    QTest::mouseClick(config_->button(group, button), Qt::LeftButton);
    settle(10);
}

void ConfigurationRoadTest::clickMaster(int master)
{
    ASSERT_TRUE(config_);
    QTest::mouseClick(config_->master(master), Qt::LeftButton);
    settle(10);
}

void ConfigurationRoadTest::clickBack()
{
    ASSERT_TRUE(config_);
    ASSERT_TRUE(config_->BackButton);
    QTest::mouseClick(config_->BackButton, Qt::LeftButton);
    settle();
}

std::string ConfigurationRoadTest::relaysShown() const
{
    std::string shown;
    if (!config_)
        return shown;
    for (char relay : config_->design().choices.relays) {
        const ConfigRelayFigure *figure = config_->figure(relay);
        if (!figure) {
            shown += '-';
            continue;
        }
        const bool energized = figure->isEnergized();
        const bool labelAgrees = figure->StateLabel->text() == (energized ? "COM -> 2" : "COM -> 1");
        shown += labelAgrees ? (energized ? '1' : '0') : '?';
    }
    return shown;
}

} // namespace paneltest
