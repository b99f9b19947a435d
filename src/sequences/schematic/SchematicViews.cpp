/*
 * Serves the editor's SequenceViews calls. Schematic calls go to the one SwitchView the form
 * registry holds under its name, and run-time calls are forwarded to runTime_. The switch states
 * and the top-most flag are kept here and replayed by showSchematic, so values set while no window
 * is loaded still reach it. setSwitchState both stores and forwards. InstallSchematicViews
 * registers the forms and the factory that makes these objects.
 */
#include "SchematicViews.h"

#include "FormMsg.h"
#include "FormRegistry.h"
#include "SwitchView.h"
#include "Twips.h"
#include "WindowRoutines.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QString ViewName()
{
    return QString::fromLatin1(SwitchView::kName);
}
} // namespace

SchematicViews::SchematicViews() = default;

SchematicViews::~SchematicViews() = default;

QPointer<SwitchView> SchematicViews::loadedView()
{
    // qobject_cast yields null when the form the registry hands back is not a SwitchView.
    return qobject_cast<SwitchView *>(Forms().loaded(ViewName()).data());
}

bool SchematicViews::schematicShown() const
{
    const QPointer<SwitchView> view = loadedView();
    return view && view->isVisible();
}

bool SchematicViews::showSchematic(const QString &modelName)
{
    // This is the one method that asks the registry through form<SwitchView> rather than
    // loadedView. A null answer returns false with nothing shown.
    const QPointer<SwitchView> view = Forms().form<SwitchView>(ViewName());
    if (!view)
        return false;
    // The stored states go in before InitView, so states set before the first show are drawn.
    for (int s = 1; s <= SwitchView::kMostSwitches; ++s)
        view->SetState(s, states_[size_t(s)]);
    view->ModelName = modelName;
    // Top-most is applied before InitView and show, from the flag setSchematicTopMost stored.
    if (topMost_)
        SetTopMost(view);
    view->InitView();
    view->show();
    return true;
}

void SchematicViews::unloadSchematic()
{
    if (const QPointer<SwitchView> view = loadedView())
        view->Unload();
}

void SchematicViews::reloadSchematic()
{
    if (const QPointer<SwitchView> view = loadedView())
        view->InitView();
}

void SchematicViews::setSwitchState(int switchNumber, int state)
{
    // Out-of-range numbers are dropped without storing. Index 0 of states_ is never used.
    if (switchNumber < 1 || switchNumber > SwitchView::kMostSwitches)
        return;
    states_[size_t(switchNumber)] = state;
    // With no loaded window the state is only stored, for the next showSchematic.
    if (const QPointer<SwitchView> view = loadedView())
        view->SetState(switchNumber, state);
}

void SchematicViews::switchOnOff()
{
    if (const QPointer<SwitchView> view = loadedView())
        view->SwitchOnOFF();
}

void SchematicViews::setSchematicTopMost(bool topMost)
{
    // The flag is stored even with no window, so the next showSchematic honours it.
    topMost_ = topMost;
    const QPointer<SwitchView> view = loadedView();
    if (!view)
        return;
    if (topMost)
        SetTopMost(view);
    else
        SetNotTopMost(view);
}

// At the right edge of the screen, in its normal state.
int SchematicViews::placeSchematic(int topTwips)
{
    // With no window, or one already being unloaded, nothing is moved and 0 is returned.
    const QPointer<SwitchView> view = loadedView();
    if (!view || view->isUnloading())
        return 0;
    // Only the minimized and maximized bits are cleared; other window-state bits stay.
    view->setWindowState(view->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // A shown window is measured with its frame; before the first show only the widget width is
    // known.
    const int width = view->isVisible() ? view->frameGeometry().width() : view->width();
    const QScreen *screen = view->screen() ? view->screen() : QGuiApplication::primaryScreen();
    // QRect::right() is the last pixel, hence + 1. For example, a 1920-wide screen at x 0 gives
    // right 1920, and a 400-pixel window goes to x 1520. With no screen at all the window goes to
    // x 0.
    const int right = screen ? screen->geometry().right() + 1 : width;
    view->move(right - width, TwipsToPixels(topTwips));
    // The width is returned in twips, for the caller's layout.
    return PixelsToTwips(width);
}

void SchematicViews::minimizeSchematic(bool minimized)
{
    const QPointer<SwitchView> view = loadedView();
    if (!view)
        return;
    if (minimized)
        view->showMinimized();
    else
        view->showNormal();
}

void SchematicViews::setStateLabel(int16_t boxKind, int index, const QString &caption, const QColor &color)
{
    runTime_.setStateLabel(boxKind, index, caption, color);
}

bool SchematicViews::runTimeViewShown(int16_t boxKind) const
{
    return runTime_.runTimeViewShown(boxKind);
}

bool SchematicViews::showRunTimeView(int16_t boxKind)
{
    return runTime_.showRunTimeView(boxKind);
}

void SchematicViews::unloadRunTimeView(int16_t boxKind)
{
    runTime_.unloadRunTimeView(boxKind);
}

void SchematicViews::setPortState(int16_t boxKind, const QString &switchName, int port, bool connected)
{
    runTime_.setPortState(boxKind, switchName, port, connected);
}

// The schematic goes first, then every run-time view.
void SchematicViews::unloadAll()
{
    unloadSchematic();
    runTime_.unloadAll();
}

void InstallSchematicViews()
{
    // The registry must already exist. Each call of the factory makes a fresh SchematicViews with
    // no stored states.
    Forms().registerForm<SwitchView>(ViewName());
    Forms().registerForm<FormMsg>(QString::fromLatin1(FormMsg::kName));
    SetSequenceViewsFactory([] { return std::make_unique<SchematicViews>(); });
}
