// Pictures of the start windows as the operator sees them, saved next to the test program
// (ChooseDemoForm.png, ListForm.png, EthernetFindDevicesForm.png) for a person to look at.
#include "Colors.h"
#include "EthernetFindDevicesForm.h"
#include "ListForm.h"
#include "StartWindowFixture.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>

namespace {

class StartScreenshotTest : public StartWindowTest {
protected:
    // For example, the name "X" becomes "X.png" in the folder of the running test program.
    static QString pathFor(const char *name)
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name) + ".png");
    }

    // Saves the window's picture and checks that it holds more than a blank background.
    static void saveAndCheck(QWidget &window, const char *name)
    {
        // grab() paints the widget offscreen, so the check works on the offscreen platform that
        // has no display.
        const QPixmap picture = window.grab();
        ASSERT_EQ(picture.size(), window.size()) << name;
        const QString path = pathFor(name);
        ASSERT_TRUE(picture.save(path)) << path.toStdString();
        // The file is read back so the checks cover what was written, not only the pixmap held in
        // memory.
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        // Every third pixel in each direction is sampled. More than four distinct colours means
        // more was drawn than a background and a frame.
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 4u) << name << ": the picture shows no controls";
    }
};

} // namespace

TEST_F(StartScreenshotTest, StartWindow)
{
    QPointer<ChooseDemoForm> start = startWindow();
    // Filling Text5 gives the start window text to paint, so the picture is not of empty fields.
    start->Text5->setText("192.168.9.40");
    settle();
    saveAndCheck(*start, WindowNames::kStart);
    // The saved file is read again to test one pixel of the frame.
    const QImage image(pathFor(WindowNames::kStart));
    // The frame around the three columns is navy.
    EXPECT_EQ(QColor(image.pixel(TwipsToPixels(2640), 150)), Colors::Navy);
}

TEST_F(StartScreenshotTest, BoxPickerAndLanSearch)
{
    // Two boxes with distinct serial numbers give the picker two entries to show.
    boxsim::BoxState first;
    first.serialNumber = "11501010001";
    boxsim::BoxState second;
    second.serialNumber = "11501010002";
    bus.addBox(first);
    bus.addBox(second);
    QPointer<ListForm> picker = Forms().form<ListForm>(QString::fromLatin1(ListForm::kName));
    picker->show();
    settle();
    saveAndCheck(*picker, WindowNames::kListForm);

    QPointer<EthernetFindDevicesForm> search =
        Forms().form<EthernetFindDevicesForm>(QString::fromLatin1(EthernetFindDevicesForm::kName));
    search->show();
    settle();
    // This socket acts as a box replying on loopback: it sends one datagram in the reply's text
    // form to the port the search window listens on.
    QUdpSocket box;
    box.writeDatagram("Model Name: VK-2SPDT-50\r\nSerial Number: 11501010001\r\nIP Address=192.168.9.40 \r\n"
                      "HTTP Port: 80 Telnet: 23 SSH: 22\r\n",
                      QHostAddress::LocalHost, search->listeningPort());
    // The list widget only appears once the reply is handled; waitFor gives up after the fixture's
    // 3000 ms, so a lost datagram fails the test rather than hanging it.
    ASSERT_TRUE(waitFor([&] { return search->isVisible() && search->findChild<QWidget *>("List1"); }));
    // The extra 100 ms lets the list fill and paint before the grab.
    settle(100);
    saveAndCheck(*search, WindowNames::kEthernetFindDevicesForm);
}
