#pragma once
#include "FormBase.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <type_traits>

// The program's windows by name ("ChooseDemoForm", "TestForm", "TestForm_2SP6T"). A window is
// created and loaded on first use, handed out as a QPointer (it may be unloaded while the
// caller waits in an event loop), and forgotten when it unloads: the next use creates it anew
// and its load handler runs again.
//
// Windows that other windows open by name register a creator; opening a name with no creator
// tells the operator "<name>: this model's panel is not available yet" and the program goes on.
class FormRegistry {
public:
    using Creator = std::function<FormBase *()>;

    void registerCreator(const QString &name, Creator creator);
    template <class T> void registerForm(const QString &name)
    {
        registerCreator(name, [] { return static_cast<FormBase *>(new T); });
    }
    bool hasCreator(const QString &name) const;

    // The loaded window of that name, creating and loading a T first when there is none.
    // Empty when the window unloaded itself during its load, or when the loaded window of
    // that name is not a T.
    template <class T> QPointer<T> form(const QString &name);

    // The loaded window of that name, created by its registered creator when there is none.
    // Empty, after telling the operator, when no window of that name exists yet.
    QPointer<QWidget> load(const QString &name);
    // Loads the named window when needed and shows it modeless. False when it could not.
    bool show(const QString &name);

    // The loaded window of that name; never creates one.
    QPointer<QWidget> loaded(const QString &name) const;
    FormBase *loadedForm(const QString &name) const;
    bool isLoaded(const QString &name) const { return loaded(name) != nullptr; }

    // Called (from the event loop) when the last loaded window has unloaded.
    void setNoFormLeftHandler(std::function<void()> handler);

    // Deletes every loaded window at once, without close handlers: program end, test teardown.
    void deleteAll();
    // deleteAll, and forgets every creator and the handler (tests).
    void clear();

private:
    friend class FormBase;
    bool adopt(const QString &name, FormBase *form);
    void forget(FormBase &form);
    void reportNotAvailable(const QString &name);

    std::map<QString, QPointer<QWidget>> loaded_;
    std::map<QString, Creator> creators_;
    std::function<void()> noFormLeft_;
};

// The one registry.
FormRegistry &Forms();

template <class T> QPointer<T> FormRegistry::form(const QString &name)
{
    static_assert(std::is_base_of_v<FormBase, T> && std::is_base_of_v<QWidget, T>,
                  "a registered window is a Form or a DialogForm");
    if (QWidget *existing = loaded(name))
        return QPointer<T>(dynamic_cast<T *>(existing));
    T *created = new T;
    if (!adopt(name, created))
        return {};
    return QPointer<T>(created);
}
