#pragma once
#include "FormBase.h"
#include "ReshownWindow.h"

#include <QDialog>

// A window of the program that is shown modally (the box picker, the LAN search, the
// sequence save/recall dialog). ShowModal() runs its own event loop and returns when the
// window is hidden or unloaded; the window stays loaded after a hide. Escape does not close
// it: only its buttons, its close box or code do. Adding one: as for Form (see Form.h).
class DialogForm : public QDialog, public FormBase {
    Q_OBJECT
public:
    DialogForm();

    // Shows the window modally and waits until it is hidden or unloaded.
    void ShowModal();

    // Every show and hide of the window; a window shown again gets a new native window.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ReshownWindow reshown_;
};
