/*
 * The LAN search window. Form_Load binds a UDP listener on the configured reply address and port.
 * Each search clears both lists, checks that the query port is free, and sends one query datagram
 * to each usable IPv4 target. Replies arrive through readyRead: each one is appended to the
 * results box, and if LanSearchEntry recognises it, it is also added to the IP list. "Select"
 * parses the current entry into the shared state and unloads the window, and unloading closes the
 * listener.
 */
#include "EthernetFindDevicesForm.h"

#include "CenterOnScreen.h"
#include "Colors.h"
#include "DialogService.h"
#include "LanSearchNetwork.h"
#include "LanSearchReply.h"
#include "Latin1Text.h"
#include "SharedState.h"
#include "Twips.h"
#include "WidgetKit.h"

#include <QHostAddress>
#include <QLabel>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUdpSocket>

namespace {

constexpr double kWidth = 12495;
constexpr double kHeight = 6000;
constexpr double kPoints = 9.75;
constexpr char kExplanation[] =
    "Search for Models (that support Ethernet Communication) on the Entire Local Network";
constexpr char kNoTargetMessage[] = "No address to send the search to.";
// A port another program holds must be seen as taken, not silently shared.
constexpr QAbstractSocket::BindMode kExclusive = QAbstractSocket::DontShareAddress;

// Both port numbers come from the LAN search constants, so the note always matches the ports
// actually used.
QString FirewallNote()
{
    return QStringLiteral("Please note to allow UDP Ports %1 & %2 on your Windows Firewall !")
        .arg(kLanSearchQueryPort)
        .arg(kLanSearchReplyPort);
}

// Every control of the window is in one bold font.
QFont windowFont()
{
    return DesignFont(kPoints, FontStyle::Bold);
}

// The headings over the two lists: underlined, in navy.
QLabel *heading(QWidget *parent, const QString &name, const QString &text, const QRect &where)
{
    QLabel *label = MakeLabel(parent, name, text, where, DesignFont(kPoints, FontStyle::BoldUnderlined));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Colors::Navy);
    label->setPalette(colours);
    return label;
}

// A reply as the results box shows it: its line ends as line breaks.
QString displayText(const QByteArray &reply)
{
    QString text =
        QString::fromStdString(Latin1ToUtf8(std::string_view(reply.constData(), size_t(reply.size()))));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The configured targets that can be sent to: IPv4 addresses, each once, never the
// limited broadcast.
QList<QHostAddress> sendableTargets(const LanSearchNetwork &network, std::string &error)
{
    QList<QHostAddress> addresses;
    if (!network.targets)
        return addresses;
    for (const std::string &target : network.targets(error)) {
        const QHostAddress address(QString::fromStdString(target));
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address == QHostAddress::Broadcast ||
            addresses.contains(address))
            continue;
        addresses << address;
    }
    return addresses;
}

} // namespace

EthernetFindDevicesForm::EthernetFindDevicesForm()
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setFixedSize(TwipsSize(kWidth, kHeight));
    buildControls();
}

void EthernetFindDevicesForm::buildControls()
{
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QString::fromLatin1(kExplanation),
                       TwipsRect(240, 120, 9600, 300), windowFont());
    Label1 = MakeLabel(this, QStringLiteral("Label1"), FirewallNote(), TwipsRect(240, 480, 9600, 300),
                       windowFont());
    Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Search..."),
                          TwipsRect(10200, 180, 1920, 540), windowFont());
    // Both "Search..." and a double click on an entry work without the box, so they are connected
    // directly and not through BoxAction.
    connect(Command1, &QPushButton::clicked, this, &EthernetFindDevicesForm::Command1_Click);

    Label3 =
        heading(this, QStringLiteral("Label3"), QStringLiteral("IP List:"), TwipsRect(240, 960, 3000, 300));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(windowFont());
    List1->setGeometry(TwipsRect(240, 1290, 5640, 3840));
    // A double click on an entry works like "Select".
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command2_Click(); });

    Label44 = heading(this, QStringLiteral("Label44"), QStringLiteral("Search Results:"),
                      TwipsRect(6120, 960, 3000, 300));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setGeometry(TwipsRect(6120, 1290, 6120, 3840));

    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Select"),
                          TwipsRect(240, 5280, 1920, 540), windowFont());
    connect(Command2, &QPushButton::clicked, this, &EthernetFindDevicesForm::Command2_Click);
    Command3 = MakeButton(this, QStringLiteral("Command3"), QStringLiteral("Cancel"),
                          TwipsRect(2400, 5280, 1920, 540), windowFont());
    connect(Command3, &QPushButton::clicked, this, &EthernetFindDevicesForm::Command3_Click);
}

// Returns 0 before Form_Load creates the socket; per Qt it is also 0 while the socket is unbound.
quint16 EthernetFindDevicesForm::listeningPort() const
{
    return Winsock1 ? Winsock1->localPort() : 0;
}

// The listener is parented to the window, and readyRead is connected before the bind so that no
// reply arriving right after the bind is missed. A failed bind is only reported, and the window
// stays usable for sending.
void EthernetFindDevicesForm::Form_Load()
{
    CenterOnScreen(this);
    const LanSearchNetwork &network = LanSearchConfig();
    Winsock1 = new QUdpSocket(this);
    Winsock1->setObjectName(QStringLiteral("Winsock1"));
    connect(Winsock1, &QUdpSocket::readyRead, this, &EthernetFindDevicesForm::Winsock1_DataArrival);
    if (!Winsock1->bind(network.listenAddress, network.replyPort, kExclusive)) {
        // Another program holds the reply port: the search can still be sent, but no reply
        // will reach this window. Say so once, with the system's reason.
        Dialogs().messageBox(
            QStringLiteral("UDP port %1: %2").arg(network.replyPort).arg(Winsock1->errorString()));
    }
}

// Each time Form_Activate runs, a new search starts, clearing the results of the previous one.
void EthernetFindDevicesForm::Form_Activate()
{
    Command1_Click();
}

void EthernetFindDevicesForm::Form_Unload()
{
    if (Winsock1)
        Winsock1->close();
}

// The probe exists only inside its block, so the port it tested is released before anything is
// sent. If the port is taken, nothing is sent and the system's reason is shown. When there are no
// targets, the configured error text is shown, or kNoTargetMessage when there is none.
void EthernetFindDevicesForm::Command1_Click()
{
    Text1->clear();
    List1->clear();
    const LanSearchNetwork &network = LanSearchConfig();

    // The query port must be free on this computer.
    {
        QUdpSocket probe;
        if (!probe.bind(QHostAddress::AnyIPv4, network.queryBindPort, kExclusive)) {
            Dialogs().messageBox(probe.errorString());
            return;
        }
    }

    std::string error;
    const QList<QHostAddress> addresses = sendableTargets(network, error);
    if (addresses.isEmpty()) {
        Dialogs().messageBox(error.empty() ? QString::fromLatin1(kNoTargetMessage)
                                           : QString::fromStdString(error));
        return;
    }
    // One query per network; a network that refuses it does not keep it from the others.
    QString failure;
    // One unbound sender serves every target. Only the first failure is kept, and later targets
    // are still tried. For example, with three networks where the second refuses, the first and
    // third still get the query, and the message shows the second's error.
    QUdpSocket sender;
    const QByteArray query(kLanSearchQuery.data(), qsizetype(kLanSearchQuery.size()));
    for (const QHostAddress &address : addresses)
        if (sender.writeDatagram(query, address, network.queryPort) != query.size() && failure.isEmpty())
            failure = sender.errorString();
    if (!failure.isEmpty())
        Dialogs().messageBox(failure);
}

// All pending datagrams are drained on each signal; the loop stops if showing a reply destroyed
// the window.
void EthernetFindDevicesForm::Winsock1_DataArrival()
{
    const AliveCheck alive(*this);
    while (alive.stillHere() && Winsock1->hasPendingDatagrams())
        showReply(Winsock1->receiveDatagram().data());
}

// Every reply appears in the results box, even one LanSearchEntry does not recognise. Each
// recognised reply is added to the list and makes row 0 current again, so "Select" works without a
// click.
void EthernetFindDevicesForm::showReply(const QByteArray &reply)
{
    Text1->moveCursor(QTextCursor::End);
    Text1->insertPlainText(displayText(reply) + QLatin1Char('\n'));
    const auto entry = LanSearchEntry(std::string_view(reply.constData(), size_t(reply.size())));
    if (!entry)
        return;
    auto *item = new QListWidgetItem(QString::fromStdString(Latin1ToUtf8(*entry)));
    List1->addItem(item);
    List1->setCurrentRow(0);
}

// Needs an entry that is both current and selected. A port is overwritten only when the entry
// carried it, so a missing port keeps whatever the shared state held before.
void EthernetFindDevicesForm::Command2_Click()
{
    const QListWidgetItem *selected = List1->currentItem();
    if (!selected || !selected->isSelected()) {
        Dialogs().messageBox(QString::fromLatin1(kSelectFirstMessage));
        return;
    }
    const LanSearchSelection selection = ParseLanSearchEntry(selected->text().toStdString());
    SharedState &shared = Module1();
    shared.SelectedIPAddress = selection.address;
    if (selection.httpPort)
        shared.SelectedHttpPort = *selection.httpPort;
    if (selection.telnetPort)
        shared.SelectedTelnetPort = *selection.telnetPort;
    if (selection.sshPort)
        shared.SelectedSSHPort = *selection.sshPort;
    Unload();
}

void EthernetFindDevicesForm::Command3_Click()
{
    hide();
}
