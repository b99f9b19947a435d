#pragma once
#include "FormBase.h"
#include "ReshownWindow.h"

#include <QWidget>

// A window of the program that is shown modeless: a panel, the start window, the sequence
// editor. Modal windows derive from DialogForm instead.
//
// Adding a window:
//   1. Derive `class TestForm_X : public Form` in its subsystem's folder (TestForm_X.h/.cpp);
//      build the controls in the constructor with the design's names as member names and
//      objectName (PSTimer, Check1, LabelFW) and override Form_Load / Form_Activate /
//      Form_QueryUnload for what the window does.
//   2. Register it under its name in the folder's registration function:
//      Forms().registerForm<TestForm_X>("TestForm_X");
//   3. Reach it through the registry: Forms().form<TestForm_X>("TestForm_X") (loads it on first
//      use), Forms().show("TestForm_X") by name; leave it with Unload().
class Form : public QWidget, public FormBase {
    Q_OBJECT
public:
    Form();

    // Every show and hide of the window; a window shown again gets a new native window.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ReshownWindow reshown_;
};
