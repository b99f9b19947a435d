#pragma once
#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// What the sequence editor asks of the windows that show the box's switches while a sequence is
// built and run: the schematic of an SPDT box ("SwitchView") and the run-time views of the
// multi-throw boxes ("SwitchView_1to4", "SwitchView_2SP4T", "SwitchView_2SP6T").
//
// The windows live in libraries built on this one, so the program installs its views
// (SchematicViews) with SetSequenceViewsFactory; the editor makes its views when it is created.
// Without a factory the default views only show and unload the windows by name.
class SequenceViews {
public:
    virtual ~SequenceViews() = default;

    // ---- The schematic of an SPDT box (box kinds 1 to 8) ------------------------------------
    virtual bool schematicShown() const = 0;
    // Shows it for the model (its lines and labels come from SeqStore()); false when it could
    // not be shown.
    virtual bool showSchematic(const QString &modelName) = 0;
    virtual void unloadSchematic() = 0;
    // Draws the lines and labels of SeqStore() anew (after a recall).
    virtual void reloadSchematic() = 0;
    // Switch s (1 = "A") drawn energized (1) or at rest (0) at the next redraw.
    virtual void setSwitchState(int switchNumber, int state) = 0;
    // Redraws every switch in its state and colours the signal paths.
    virtual void switchOnOff() = 0;
    // Keeps the schematic above the other windows, or puts it back among them (around the
    // editor's message boxes and dialogs).
    virtual void setSchematicTopMost(bool topMost) = 0;
    // Places the schematic at the right edge of the screen, `topTwips` from the top, in its
    // normal state; returns its width in twips (0 when it is not loaded).
    virtual int placeSchematic(int topTwips) = 0;
    // The editor was minimized (true) or restored: the schematic follows.
    virtual void minimizeSchematic(bool minimized) = 0;

    // ---- The run-time views of the multi-throw boxes (kinds 40, 44, 46, 48) ------------------
    // The state label above switch `index` (0 = "A"): written whether the view is shown or not.
    virtual void setStateLabel(int16_t boxKind, int index, const QString &caption, const QColor &color) = 0;
    virtual bool runTimeViewShown(int16_t boxKind) const = 0;
    virtual bool showRunTimeView(int16_t boxKind) = 0;
    virtual void unloadRunTimeView(int16_t boxKind) = 0;
    // One port row drawn connected or not: "A" ports 0 to 3 (SP4T) or 0 to 5 (SP6T), "B" ports 4
    // to 7 or 6 to 11.
    virtual void setPortState(int16_t boxKind, const QString &switchName, int port, bool connected) = 0;

    // The editor closes: every view goes.
    virtual void unloadAll() = 0;
};

// The views the editor uses until the real ones are installed.
std::unique_ptr<SequenceViews> MakeDefaultSequenceViews();

using SequenceViewsFactory = std::function<std::unique_ptr<SequenceViews>()>;
// Installs the factory editors made from now on use; an empty one brings the default back.
void SetSequenceViewsFactory(SequenceViewsFactory factory);
std::unique_ptr<SequenceViews> MakeSequenceViews();
