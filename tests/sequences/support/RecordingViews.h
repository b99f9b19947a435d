/*
 * A SequenceViews that draws nothing and keeps what the editor asks of it in public fields for a
 * test to read: labels, port states, switch states, and counts of redraws, schematic unloads and
 * reloads. A single flag, shown, stands for the schematic and for every run-time view alike, so
 * any show sets it and any unload clears it.
 */
#pragma once
#include "SequenceViews.h"

#include <functional>
#include <map>
#include <vector>

namespace seqtest {

// Records what the editor writes on its views.
class RecordingViews final : public SequenceViews {
public:
    // Installs a factory whose views land in `*made` (the editor owns them).
    static void Install(RecordingViews **made)
    {
        // Each view the factory makes overwrites *made, so it points to the latest one. The editor
        // holds the unique_ptr, so the pointer is good only while the editor keeps that view.
        SetSequenceViewsFactory([made] {
            auto views = std::make_unique<RecordingViews>();
            *made = views.get();
            return views;
        });
    }

    struct Label {
        int16_t kind;
        int index;
        QString caption;
        QColor color;
    };
    bool shown = true;
    std::vector<Label> labels;
    std::map<int, bool> ports;
    std::vector<std::pair<int, int>> switchStates;
    int redraws = 0;
    int schematicUnloads = 0;
    int reloads = 0;
    std::function<void()> onSchematicUnload; // called as the schematic goes

    bool schematicShown() const override { return shown; }
    bool showSchematic(const QString &) override { return shown = true; }
    void unloadSchematic() override
    {
        shown = false;
        ++schematicUnloads;
        // The hook runs after shown is false and the count is raised, so it already sees the
        // schematic gone.
        if (onSchematicUnload)
            onSchematicUnload();
    }
    void reloadSchematic() override { ++reloads; }
    void setSwitchState(int s, int state) override { switchStates.emplace_back(s, state); }
    void switchOnOff() override { ++redraws; }
    void setSchematicTopMost(bool) override {}
    int placeSchematic(int) override { return 0; }
    void minimizeSchematic(bool) override {}
    void setStateLabel(int16_t kind, int index, const QString &caption, const QColor &color) override
    {
        labels.push_back({kind, index, caption, color});
    }
    bool runTimeViewShown(int16_t) const override { return shown; }
    bool showRunTimeView(int16_t) override { return shown = true; }
    void unloadRunTimeView(int16_t) override { shown = false; }
    void setPortState(int16_t, const QString &, int port, bool connected) override
    {
        ports[port] = connected;
    }
    void unloadAll() override { shown = false; }
};

} // namespace seqtest
