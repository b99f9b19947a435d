#pragma once
#include "DialogForm.h"
#include "WindowNames.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QUdpSocket;

// The LAN search: sends the search query to the local network and lists every box that
// answers. "Select" hands the chosen box's address and ports to the start window through the
// shared state; "Cancel" only hides the window, which keeps listening while it stays loaded.
class EthernetFindDevicesForm : public DialogForm {
    Q_OBJECT
public:
    static constexpr auto &kName = WindowNames::kEthernetFindDevicesForm;
    static constexpr char kTitle[] = "Search Models on the Local Network";
    static constexpr char kSelectFirstMessage[] = "Please select IP from the List";

    EthernetFindDevicesForm();

    void Command1_Click(); // "Search..."
    void Command2_Click(); // "Select" (and a double click on an entry)
    void Command3_Click(); // "Cancel"

    // The port the replies are received on (the configured one, or the one the system chose).
    quint16 listeningPort() const;

    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label3 = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *Label44 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QUdpSocket *Winsock1 = nullptr; // the listener

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    // The close ends the search on the network, which is not the box's connection.
    CloseWaits OperatorCloseWaits() const override { return CloseWaits::ForTheExchange; }

private:
    void buildControls();
    void Winsock1_DataArrival();
    void showReply(const QByteArray &reply);
};
