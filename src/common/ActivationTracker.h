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
//  - not for a window that is hidden or that a modal window blocks, whatever the window
//    manager reports;
//  - not for the late report of a click: without a window manager the platform activates a
//    window only when it is clicked, and reports it after whatever the click opened is
//    already showing. That report, and the opened window's own that follows, are no new
//    activation (the opened window's first ran at its show).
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
    void windowPressed(QWidget *window);
    void windowShown(QWidget *window);
    bool isLateClickReport(QWidget *window);
    void schedule(FormBase &form);

    // The window this program last made active: the one the next activation comes from.
    QPointer<QWidget> lastActive_;
    // A window the operator pressed while it was not the active one: the platform's report of
    // its activation is on its way. Once code shows another window before that report comes,
    // the report is late and is not taken as the operator's switch back.
    QPointer<QWidget> pressedInactive_;
    bool shownSincePress_ = false;
};
