#pragma once
// The small window the schematic asks its delete question in: "Delete Line?", the question and
// "YES" / "NO", no close box. Created on its first use and only hidden afterwards.
#include "DialogForm.h"
#include "WindowNames.h"

#include <QRect>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QWidget;

class FormMsg : public DialogForm {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kFormMsg;
    static constexpr char kCaption[] = "Delete Line?";

    FormMsg();

    // "Delete the line connected to  A- J1 ?" for the pressed port "AJ1".
    static QString Question(const QString &pointedPort);

    // Asks beside `view` (its top at the view's top, its right edge 20 twips left of the view)
    // and waits for the answer; returns DoDelete.
    bool AskBeside(const QWidget &view, const QString &question);

    void Command1_Click(int index); // 0 "YES", 1 "NO"

    // True when "YES" was pressed.
    bool DoDelete = false;

    QLabel *Label1 = nullptr;                   // the question
    std::array<QPushButton *, 2> Command1 = {}; // "YES", "NO"

protected:
    void showEvent(QShowEvent *event) override;
    // A message: its close reaches no box.
    CloseWaits OperatorCloseWaits() const override { return CloseWaits::ForTheExchange; }

private:
    void placeBesideView();
    QRect viewFrame_;
};
