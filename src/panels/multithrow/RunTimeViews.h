#pragma once
#include <QColor>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>

class RunTimeSwitchView;

// The sequence editor's way to the run-time schematic views of the multi-throw boxes:
// "SwitchView_1to4" for box kind 40, "SwitchView_2SP4T" for 44 and "SwitchView_2SP6T" for 46 and
// 48. Other box kinds have no view: those calls do nothing (showRunTimeView answers false).
//
// A view loads when it is shown: it reads the editor (window "UserSeq2": Label15, place and
// NoOfSwitch), places itself beside it and draws every port terminated. State labels written
// before then are kept and appear when the view is shown, also after an unload or the operator's
// close; a loaded view (shown or hidden) takes them at once.
class RunTimeViews {
public:
    // The state label above switch `index` (0 = the only switch or "A", 1 = "B"). An index the
    // view does not have is ignored.
    void setStateLabel(int16_t boxKind, int index, const QString &caption, const QColor &color);
    bool runTimeViewShown(int16_t boxKind) const;
    // Loads the view when needed and shows it modeless; false for a kind without a view or when it
    // could not be loaded.
    bool showRunTimeView(int16_t boxKind);
    void unloadRunTimeView(int16_t boxKind);
    // Table row `port` drawn connected (path green) or terminated, with its path to the COM of
    // `switchName` ("A" or "B"; the single-SP4T view has one COM and takes any name). Rows: 0 to 3
    // on the single-SP4T view, "A" 0 to 3 and "B" 4 to 7 on the dual-SP4T view, "A" 0 to 5 and
    // "B" 6 to 11 on the SP6T view. A row outside the view's table, another switch name or a view
    // that is not loaded: nothing is drawn.
    void setPortState(int16_t boxKind, const QString &switchName, int port, bool connected);
    // The editor closes: every view goes.
    void unloadAll();

private:
    void applyLabels(int16_t boxKind, RunTimeSwitchView &view) const;

    std::map<std::pair<int16_t, int>, std::pair<QString, QColor>> labels_;
};
