#pragma once
#include "DialogService.h"

// The real dialogs: QMessageBox, QInputDialog and QFileDialog, modal over the whole program,
// every text shown as plain text.
class QtDialogService final : public DialogService {
protected:
    MsgResult doMessageBox(const MessageBoxCall &call) override;
    std::optional<QString> doInputBox(const InputBoxCall &call) override;
    QString doOpenFile(const FileDialogCall &call) override;
    void doBeep() override;
};
