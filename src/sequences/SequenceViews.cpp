/*
 * Chooses the SequenceViews the editor gets: an installed factory's, or DefaultSequenceViews,
 * which shows, tests and unloads windows through Forms() by name and leaves every drawing, placing
 * and state call empty. The factory lives in a function-local static, so installing one affects
 * only views made afterwards.
 */
#include "SequenceViews.h"

#include "FormBase.h"
#include "FormRegistry.h"
#include "StepTable.h"
#include "WindowNames.h"

#include <QPointer>
#include <QWidget>
#include <utility>

namespace {

// Every kind other than the single and dual SP4T kinds gets the 2SP6T view.
QString RunTimeViewName(int16_t boxKind)
{
    switch (boxKind) {
    case StepTable::kSingleSp4t:
        return QString::fromLatin1(WindowNames::kSwitchView_1to4);
    case StepTable::kDualSp4t:
        return QString::fromLatin1(WindowNames::kSwitchView_2SP4T);
    default:
        return QString::fromLatin1(WindowNames::kSwitchView_2SP6T);
    }
}

void UnloadByName(const QString &name)
{
    if (FormBase *form = Forms().loadedForm(name))
        form->Unload();
}

// Shows and unloads the windows by name and draws nothing in them.
class DefaultSequenceViews final : public SequenceViews {
public:
    bool schematicShown() const override { return shown(QString::fromLatin1(WindowNames::kSwitchView)); }
    bool showSchematic(const QString &) override
    {
        return show(QString::fromLatin1(WindowNames::kSwitchView));
    }
    void unloadSchematic() override { UnloadByName(QString::fromLatin1(WindowNames::kSwitchView)); }
    void reloadSchematic() override {}
    void setSwitchState(int, int) override {}
    void switchOnOff() override {}
    void setSchematicTopMost(bool) override {}
    int placeSchematic(int) override { return 0; }
    void minimizeSchematic(bool) override {}

    void setStateLabel(int16_t, int, const QString &, const QColor &) override {}
    bool runTimeViewShown(int16_t boxKind) const override { return shown(RunTimeViewName(boxKind)); }
    bool showRunTimeView(int16_t boxKind) override { return show(RunTimeViewName(boxKind)); }
    void unloadRunTimeView(int16_t boxKind) override { UnloadByName(RunTimeViewName(boxKind)); }
    void setPortState(int16_t, const QString &, int, bool) override {}

    void unloadAll() override
    {
        unloadSchematic();
        // All three run-time views are unloaded, whichever box kind the editor serves.
        for (int16_t kind : {StepTable::kSingleSp4t, StepTable::kDualSp4t, StepTable::kDualSp6t})
            unloadRunTimeView(kind);
    }

private:
    // A window counts as shown only when it is loaded and visible.
    static bool shown(const QString &name)
    {
        const QPointer<QWidget> window = Forms().loaded(name);
        return window && window->isVisible();
    }
    static bool show(const QString &name) { return Forms().show(name); }
};

SequenceViewsFactory &InstalledFactory()
{
    static SequenceViewsFactory factory;
    return factory;
}
} // namespace

std::unique_ptr<SequenceViews> MakeDefaultSequenceViews()
{
    return std::make_unique<DefaultSequenceViews>();
}

void SetSequenceViewsFactory(SequenceViewsFactory factory)
{
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<SequenceViews> MakeSequenceViews()
{
    // An empty std::function tests false, so clearing the factory brings back the default views.
    if (InstalledFactory())
        return InstalledFactory()();
    return MakeDefaultSequenceViews();
}
