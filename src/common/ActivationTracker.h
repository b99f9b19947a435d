#pragma once
#include <QObject>
#include <QPointer>

class FormBase;
class QWidget;

// Decides, for every window of the program, when its activation handler (Form_Activate) runs:
//  - on its first showing, and whenever code shows it again while another window was active;
//  - when it becomes the active window coming from another window of this program (a panel
//    clicked after the sequence editor, a dialog or message box of this program closing);
//  - not when another application hands the focus back (the last active window of the
//    program is still this one);
//  - not while its own handler runs (the handler may hide the window, let events run and
//    show it again), and not for a window that is still loading (it runs after the load).
// The handler never runs inside Qt's activation delivery: it is queued and runs from the
// event loop, so it may show, hide, unload and open modal dialogs freely.
class ActivationTracker : public QObject {
public:
    static ActivationTracker &instance();

    // From the window framework.
    void formShown(FormBase &form);
    void formLoaded(FormBase &form);
    void activationFinished(FormBase &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ActivationTracker(QObject *parent);
    void windowActivated(QWidget *window);
    void schedule(FormBase &form);

    // The window this program last made active: the one the next activation comes from.
    QPointer<QWidget> lastActive_;
};
