#include "FormMsg.h"

#include "PlainText.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {
constexpr int kWidthTwips = 3195;
constexpr int kHeightTwips = 1110;
constexpr int kGapTwips = 20; // between the window and the view it asks about
} // namespace

FormMsg::FormMsg()
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(QString::fromLatin1(kCaption));
    // A tool window with its caption only: the question is answered by its buttons alone.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));

    Label1 = MakeLabel(this, QStringLiteral("Label1"), {}, TwipsRect(120, 240, 2895, 255));
    const char *captions[] = {"YES", "NO"};
    const int lefts[] = {240, 2160};
    for (int i = 0; i < 2; ++i) {
        QPushButton *button =
            MakeButton(this, QStringLiteral("Command1_%1").arg(i), QString::fromLatin1(captions[i]),
                       TwipsRect(lefts[i], 600, 615, 375));
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[std::size_t(i)] = button;
    }
}

QString FormMsg::Question(const QString &pointedPort)
{
    return QStringLiteral("Delete the line connected to  ") + pointedPort.left(1) + QStringLiteral("- ") +
           pointedPort.mid(1, 2) + QStringLiteral(" ?");
}

bool FormMsg::AskBeside(const QWidget &view, const QString &question)
{
    DoDelete = false;
    SetPlainText(Label1, question);
    viewFrame_ = view.frameGeometry();
    placeBesideView();
    ShowModal();
    return DoDelete;
}

void FormMsg::showEvent(QShowEvent *event)
{
    DialogForm::showEvent(event);
    // Placed again once the frame's size is known. Under an X11 window manager it is not known
    // yet when a window is shown: the place taken before the show stands (it knew the frame from
    // the last question), and a move by a frame not yet there would put it off by the frame.
    if (frameGeometry() != geometry())
        placeBesideView();
}

void FormMsg::placeBesideView()
{
    if (viewFrame_.isNull())
        return;
    move(viewFrame_.left() - frameGeometry().width() - TwipsToPixels(kGapTwips), viewFrame_.top());
}

void FormMsg::Command1_Click(int index)
{
    DoDelete = index == 0;
    hide(); // ends the modal display; the window stays for the next question
}
