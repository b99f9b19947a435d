#include "FormMsg.h"

#include "DialogService.h"

QString FormMsg::Question(const QString &pointedPort)
{
    return QStringLiteral("Delete the line connected to  ") + pointedPort.left(1) + QStringLiteral("- ") +
           pointedPort.mid(1, 2) + QStringLiteral(" ?");
}

bool FormMsg::Ask(const QString &question)
{
    DoDelete = Dialogs().messageBox(question, MsgButtons::YesNo, MsgIcon::Question,
                                    QString::fromLatin1(kCaption)) == MsgResult::Yes;
    return DoDelete;
}
