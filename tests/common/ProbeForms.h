#pragma once
#include "BoxActions.h"
#include "DialogForm.h"
#include "Form.h"
#include "FormRegistry.h"
#include "SharedState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Windows for the framework tests: they count and log their handlers, and run whatever a
// test hands them. Hooks are given to the creator so that they are in place before the load.
struct ProbeHooks {
    std::function<void(FormBase &)> onLoad;
    std::function<void(FormBase &)> onActivate;
    std::function<void(UnloadMode, bool &)> onQueryUnload;
};

template <class Base> class Probe : public Base {
public:
    explicit Probe(ProbeHooks hooks = {}, QStringList *log = nullptr) : hooks_(std::move(hooks)), log_(log) {}

    int loads = 0;
    int activations = 0;
    int unloads = 0;
    std::vector<UnloadMode> queryModes;

protected:
    void Form_Load() override
    {
        ++loads;
        note("load");
        if (hooks_.onLoad)
            hooks_.onLoad(*this);
        note("load-end");
    }
    void Form_Activate() override
    {
        ++activations;
        note("activate");
        if (hooks_.onActivate)
            hooks_.onActivate(*this);
    }
    void Form_QueryUnload(UnloadMode mode, bool &cancel) override
    {
        queryModes.push_back(mode);
        if (hooks_.onQueryUnload)
            hooks_.onQueryUnload(mode, cancel);
    }
    void Form_Unload() override
    {
        ++unloads;
        note("unload");
    }

private:
    void note(const char *what)
    {
        if (log_)
            *log_ << this->objectName() + QLatin1Char(':') + QLatin1String(what);
    }
    ProbeHooks hooks_;
    QStringList *log_;
};

using ProbeForm = Probe<Form>;
using ProbeDialog = Probe<DialogForm>;

// Registers a probe under a name, as a window registers its creator.
template <class P = ProbeForm>
void RegisterProbe(const QString &name, ProbeHooks hooks = {}, QStringList *log = nullptr)
{
    Forms().registerCreator(name, [hooks, log] { return static_cast<FormBase *>(new P(hooks, log)); });
}

// Registers a probe and loads it through the registry, as windows are reached.
template <class P = ProbeForm>
P *LoadProbe(const QString &name, ProbeHooks hooks = {}, QStringList *log = nullptr)
{
    RegisterProbe<P>(name, std::move(hooks), log);
    return dynamic_cast<P *>(Forms().load(name).data());
}

// Lets queued handlers, timers and the offscreen platform's activation events run.
inline void Settle()
{
    const BoxActionQueue::EventsRunning events; // as the program's pumps mark theirs
    QTest::qWait(20);
    // On a loaded machine the wait may end after one pass; the chain an activation starts (the
    // platform's event, then the handler it schedules) still finishes here.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
}

// Forgets every window between tests and lets their deferred deletions happen.
class FormTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Forms().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1().CallingForm = nullptr;
        Module1().MainCaption.clear();
    }
};
