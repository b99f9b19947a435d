/*
 * Connects each box kind to its run-time schematic view through the form registry. A view is
 * loaded only when it is shown; every other call acts on whichever view is already loaded. Label
 * captions and colours are kept in labels_, keyed by box kind and switch index, so they outlive
 * unloads. setStateLabel writes a label to a loaded view at once, and showRunTimeView replays
 * every stored label of the kind before showing. Port states are not stored: they reach a view
 * only while it is loaded.
 */
#include "RunTimeViews.h"

#include "FormRegistry.h"
#include "RunTimeViewLayout.h"
#include "SwitchView_1to4.h"
#include "SwitchView_2SP4T.h"
#include "SwitchView_2SP6T.h"

#include <QLabel>
#include <limits>

using namespace runtimeview;

namespace {
// Kinds 46 and 48 share the SP6T view name. Any other kind gives null, which every caller reads as
// "no view".
const char *ViewName(int16_t boxKind)
{
    switch (boxKind) {
    case kSingleSp4tKind:
        return SwitchView_1to4::kName;
    case kDualSp4tKind:
        return SwitchView_2SP4T::kName;
    case kDualSp6tKind:
    case kSingleSp6tKind:
        return SwitchView_2SP6T::kName;
    default:
        return nullptr;
    }
}

// The loaded view of the box kind; never loads one.
RunTimeSwitchView *LoadedView(int16_t boxKind)
{
    const char *name = ViewName(boxKind);
    if (!name)
        return nullptr;
    // The lookup comes back empty when nothing of that name is loaded, and qobject_cast also turns
    // a widget of another type into null.
    return qobject_cast<RunTimeSwitchView *>(Forms().loaded(QString::fromLatin1(name)).data());
}

// Loads the view of the box kind when needed.
RunTimeSwitchView *LoadView(int16_t boxKind)
{
    // The cases must stay in step with ViewName, since the other calls find by that name the view
    // loaded here.
    switch (boxKind) {
    case kSingleSp4tKind:
        return Forms().form<SwitchView_1to4>(QString::fromLatin1(SwitchView_1to4::kName)).data();
    case kDualSp4tKind:
        return Forms().form<SwitchView_2SP4T>(QString::fromLatin1(SwitchView_2SP4T::kName)).data();
    case kDualSp6tKind:
    case kSingleSp6tKind:
        return Forms().form<SwitchView_2SP6T>(QString::fromLatin1(SwitchView_2SP6T::kName)).data();
    default:
        return nullptr;
    }
}

// A null label, from an index the view lacks, is skipped. The colour goes to the WindowText role,
// which QLabel paints its text with.
void WriteLabel(QLabel *label, const QString &caption, const QColor &color)
{
    if (!label)
        return;
    label->setText(caption);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

int SwitchCountOf(int16_t boxKind)
{
    // Kind 40 has one switch and every other kind counts two. That includes 48, whose shared SP6T
    // view has both state labels.
    return boxKind == kSingleSp4tKind ? 1 : 2;
}
} // namespace

void RunTimeViews::setStateLabel(int16_t boxKind, int index, const QString &caption, const QColor &color)
{
    // For example, kind 40 with index 1 is rejected, while kind 48 with index 1 is accepted.
    if (!ViewName(boxKind) || index < 0 || index >= SwitchCountOf(boxKind))
        return;
    // The label is stored even with no view loaded so showRunTimeView can replay it later. The
    // same key again overwrites the earlier caption.
    labels_[{boxKind, index}] = {caption, color};
    if (RunTimeSwitchView *view = LoadedView(boxKind))
        WriteLabel(view->stateLabel(index), caption, color);
}

bool RunTimeViews::runTimeViewShown(int16_t boxKind) const
{
    const RunTimeSwitchView *view = LoadedView(boxKind);
    return view && view->isVisible();
}

bool RunTimeViews::showRunTimeView(int16_t boxKind)
{
    RunTimeSwitchView *view = LoadView(boxKind);
    if (!view)
        return false;
    // Labels are applied before show, so a view loaded just now also gets the labels set while it
    // was absent.
    applyLabels(boxKind, *view);
    view->show();
    return true;
}

void RunTimeViews::unloadRunTimeView(int16_t boxKind)
{
    // Unloading leaves labels_ untouched, so the next show gets the same labels back.
    if (RunTimeSwitchView *view = LoadedView(boxKind))
        view->Unload();
}

void RunTimeViews::setPortState(int16_t boxKind, const QString &switchName, int port, bool connected)
{
    // The range is checked before narrowing. For example, port 40000 would wrap to row -25536, so
    // it is dropped instead.
    if (port < std::numeric_limits<int16_t>::min() || port > std::numeric_limits<int16_t>::max())
        return;
    const auto row = int16_t(port);
    // -1 for connected and 0 for terminated, the OnOff values the views take.
    const int16_t onOff = connected ? -1 : 0;
    // The loaded view of the kind matches one of the three casts, or none when nothing is loaded.
    // Kind 48 reaches the SP6T branch with the switch name passed on.
    if (auto *single = qobject_cast<SwitchView_1to4 *>(LoadedView(boxKind)))
        single->SetPortState(row, onOff);
    else if (auto *dual4 = qobject_cast<SwitchView_2SP4T *>(LoadedView(boxKind)))
        dual4->SetPortState(switchName, row, onOff);
    else if (auto *dual6 = qobject_cast<SwitchView_2SP6T *>(LoadedView(boxKind)))
        dual6->SetPortState(switchName, row, onOff);
}

void RunTimeViews::unloadAll()
{
    // Kind 48 is not listed: it shares the SP6T view with 46, so unloading 46 covers it.
    for (int16_t kind : {kSingleSp4tKind, kDualSp4tKind, kDualSp6tKind})
        unloadRunTimeView(kind);
}

void RunTimeViews::applyLabels(int16_t boxKind, RunTimeSwitchView &view) const
{
    for (const auto &[key, label] : labels_)
        if (key.first == boxKind)
            WriteLabel(view.stateLabel(key.second), label.first, label.second);
}
