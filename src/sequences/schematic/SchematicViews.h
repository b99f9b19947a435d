#pragma once
// The editor's views: the schematic of the SPDT boxes ("SwitchView") and the run-time views of
// the multi-throw boxes (RunTimeViews).
//
// The switch states the editor stores are kept here, not in the window, so that states stored
// before the schematic is first shown (the editor's first activation) are drawn when it opens.
#include "RunTimeViews.h"
#include "SequenceViews.h"

#include <QPointer>

#include <array>
#include <memory>

class SwitchView;

class SchematicViews final : public SequenceViews {
public:
    SchematicViews();
    ~SchematicViews() override;

    bool schematicShown() const override;
    bool showSchematic(const QString &modelName) override;
    void unloadSchematic() override;
    void reloadSchematic() override;
    void setSwitchState(int switchNumber, int state) override;
    void switchOnOff() override;
    void setSchematicTopMost(bool topMost) override;
    int placeSchematic(int topTwips) override;
    void minimizeSchematic(bool minimized) override;

    void setStateLabel(int16_t boxKind, int index, const QString &caption, const QColor &color) override;
    bool runTimeViewShown(int16_t boxKind) const override;
    bool showRunTimeView(int16_t boxKind) override;
    void unloadRunTimeView(int16_t boxKind) override;
    void setPortState(int16_t boxKind, const QString &switchName, int port, bool connected) override;

    void unloadAll() override;

    // The loaded schematic window, if any.
    static QPointer<SwitchView> loadedView();

private:
    RunTimeViews runTime_;        // the multi-throw boxes' views
    std::array<int, 9> states_{}; // switches 1 to 8
    bool topMost_ = false;
};

// Editors made from now on use SchematicViews, and "SwitchView" opens by name. The program's start
// and the editor tests call it (after the window registry is set up).
void InstallSchematicViews();
