#pragma once

// Wires the real services into the program; main() calls it once, after creating the
// application object and before the first window:
//  - message, input and file dialogs (QtDialogService) and program starts (QtProcessStarter);
//  - ending the program: the message first (with the critical icon), then the process ends
//    at once with the caller's status (exitProcess, for tests; by default _Exit), without any
//    window's close handling;
//  - the device layer's event pump (the Telnet waits run the operator's input; the other waits
//    hold it and deliver it when their exchange ends);
//  - the program ends when its last window has unloaded, not when its last visible window
//    closes (a window may hide itself and show another, or unload and then show the next).
void InstallProductionServices(void (*exitProcess)(int exitStatus) = nullptr);
