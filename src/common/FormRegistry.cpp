/*
 * Keeps the program's windows by name: a creator registered under a name makes the window on
 * demand, and adopt records it in loaded_ before running its load handler. Lookups treat a deleted
 * widget, or a FormBase that reports itself unloaded, as absent, so a name can be loaded anew.
 * FormBase calls forget when its window unloads; once no loaded window is left, the no-form-left
 * handler runs from the event loop. deleteAll and clear remove everything without running close
 * handlers.
 */
#include "FormRegistry.h"

#include "DialogService.h"

#include <QTimer>
#include <QtGlobal>
#include <vector>

FormRegistry &Forms()
{
    static FormRegistry registry;
    return registry;
}

void FormRegistry::registerCreator(const QString &name, Creator creator)
{
    creators_[name] = std::move(creator);
}

bool FormRegistry::hasCreator(const QString &name) const
{
    return creators_.count(name) != 0;
}

QPointer<QWidget> FormRegistry::loaded(const QString &name) const
{
    const auto it = loaded_.find(name);
    if (it == loaded_.end() || !it->second)
        return {};
    // A plain widget counts as loaded while it exists; a FormBase must also not have unloaded.
    auto *form = dynamic_cast<FormBase *>(it->second.data());
    if (form && form->isUnloaded())
        return {};
    return it->second;
}

FormBase *FormRegistry::loadedForm(const QString &name) const
{
    return dynamic_cast<FormBase *>(loaded(name).data());
}

QPointer<QWidget> FormRegistry::load(const QString &name)
{
    if (QPointer<QWidget> existing = loaded(name))
        return existing;
    const auto it = creators_.find(name);
    if (it == creators_.end()) {
        reportNotAvailable(name);
        return {};
    }
    // A creator that returns null gives an empty result without the operator message a missing
    // creator gets.
    FormBase *created = it->second();
    if (!created || !adopt(name, created))
        return {};
    return created->widget();
}

bool FormRegistry::show(const QString &name)
{
    QPointer<QWidget> window = load(name);
    if (!window)
        return false;
    window->show();
    return true;
}

bool FormRegistry::adopt(const QString &name, FormBase *form)
{
    form->widget()->setObjectName(name);
    // Recorded before runLoad so the load handler can already find its own window by name; `alive`
    // then shows whether the handler deleted the widget.
    loaded_[name] = form->widget();
    QPointer<QWidget> alive(form->widget());
    form->runLoad();
    // For example, a load handler that calls Unload leaves `alive` set but isUnloaded true, so the
    // result is false and load returns empty.
    return alive && !form->isUnloaded();
}

void FormRegistry::forget(FormBase &form)
{
    const auto it = loaded_.find(form.formName());
    // Only the entry still holding this form's widget is erased, so an older window of the same
    // name unloading late leaves a newer one registered.
    if (it == loaded_.end() || it->second.data() != form.widget())
        return;
    loaded_.erase(it);
    if (!noFormLeft_)
        return;
    // Checked from the event loop, so that a window may unload itself and then show the
    // next one in the same handler without ending the program between the two.
    QTimer::singleShot(0, [this] {
        // Entries whose widget is gone or unloaded may still sit in the map; only a window that
        // still counts as loaded stops the handler.
        for (const auto &[name, window] : loaded_)
            if (loaded(name))
                return;
        if (noFormLeft_)
            noFormLeft_();
    });
}

void FormRegistry::setNoFormLeftHandler(std::function<void()> handler)
{
    noFormLeft_ = std::move(handler);
}

void FormRegistry::reportNotAvailable(const QString &name)
{
    qWarning("no window is registered under the name %s", qUtf8Printable(name));
    Dialogs().messageBox(name + QStringLiteral(": this model's panel is not available yet"));
}

void FormRegistry::deleteAll()
{
    // Pointers are copied and the map emptied before any delete, so a destructor that calls forget
    // finds no entry; a QPointer cleared by an earlier delete makes its own delete a no-op on
    // null.
    std::vector<QPointer<QWidget>> windows;
    for (const auto &[name, window] : loaded_)
        windows.push_back(window);
    loaded_.clear();
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

void FormRegistry::clear()
{
    deleteAll();
    creators_.clear();
    noFormLeft_ = nullptr;
}
