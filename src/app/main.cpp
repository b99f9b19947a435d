#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("QVN");
    QApplication::setApplicationName("RF Switch Controller");
    QMainWindow window;
    window.setWindowTitle("RF Switch Controller");
    window.show();
    return app.exec();
}
