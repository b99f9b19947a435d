#pragma once
#include <QApplication>

// The set-up every program of this package shares (rfswitch and the two service programs),
// written once. A main() reads:
//   ProgramApplication app(argc, argv); // the application object, its fonts and settings names
//   InstallProgramServices();           // the real services, the USB and LAN search settings
//   RegisterAllWindows();
//   if (!Forms().show(firstWindow)) return 1;
//   return app.exec();

// The application object, made the same way in each program: the event dispatcher is chosen
// before it exists (ChooseEventDispatcher), the design fonts right after, and the settings
// file is the one all three programs share.
class ProgramApplication {
public:
    ProgramApplication(int &argc, char **argv);
    ProgramApplication(const ProgramApplication &) = delete;
    ProgramApplication &operator=(const ProgramApplication &) = delete;

    int exec() { return QApplication::exec(); }

private:
    // A member ahead of the application object, so that its constructor runs first.
    struct DispatcherChoice {
        DispatcherChoice();
    };
    DispatcherChoice dispatcher_;
    QApplication app_;
};

// The production services (InstallProductionServices), the USB settings from the settings file
// and the LAN search's subnet broadcasts; after ProgramApplication, before the first window.
void InstallProgramServices();
