#pragma once
// A configuration panel opened the way the operator opens it: its free-control parent on one
// road (PanelRoadTest), then the parent's "Use as ..." button. The log is marked before the
// hand-off, so it holds the panel's load and activation.
#include "ConfigurationPanel.h"
#include "PanelRoadFixture.h"

#include <QPointer>

class QLabel;
#include <functional>
#include <string>

namespace paneltest {

// A configuration panel and how it is reached: its parent, a model that opens the parent on
// every road, and the parent's button. No parent: the road leads to the panel itself.
struct ConfigKind {
    const char *name;
    const char *parent;
    const char *model;
    std::function<void(FreeControlPanel &)> handOff;
};

// Every configuration panel, by name.
const ConfigKind &Config(const std::string &name);

class ConfigurationRoadTest : public PanelRoadTest {
protected:
    QPointer<ConfigurationPanel> openConfiguration(Road road, const ConfigKind &kind);
    QPointer<ConfigurationPanel> openConfiguration(Road road, const ConfigKind &kind, boxsim::BoxState state);
    // After the panel has gone back: its parent, as shown now, opens it again.
    QPointer<ConfigurationPanel> reopenConfiguration(const ConfigKind &kind);
    ConfigurationPanel *config() const { return config_.data(); }

    // The operator's clicks; the events they cause run.
    void press(int group, int button);
    void clickMaster(int master);
    void chooseOption(int option);
    void clickBack();

    // One character per relay of the panel, in letter order: '1' energized, '0' at rest, '?'
    // where the figure and its state label disagree.
    std::string relaysShown() const;
    int boxWord() { return box().snapshot().stateWord; }

    // The label under a relay port: an output label whose left edge is nearest the port's
    // connector, in the band under the relay's figure.
    QLabel *labelUnder(const RelayPort &port) const;
    // The cabling check: the relay states of `word` lead every group's inputs, through the
    // drawn cables, to exactly the output whose label is green and whose button is highlighted,
    // and the green cables are exactly the traced ones. Where labels are coloured by path, the
    // output label an input reaches shows that input's colour. Behind an input selector relay,
    // the input it connects is the one whose label is green and whose option is chosen; the
    // other goes no further than the selector.
    void checkCabling(int word);
    // The input options for the relay states of `word`: chosen is the option whose relay stands
    // where the option sets it; its input label alone is green, the group's buttons carry its
    // captions.
    void checkOptions(int word);

private:
    QPointer<ConfigurationPanel> handOff(FreeControlPanel &parent, const ConfigKind &kind);

    QPointer<ConfigurationPanel> config_;
};

} // namespace paneltest
