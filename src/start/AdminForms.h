#pragma once

// Registers the administration windows that other windows open by name: the network settings
// window, the firmware window and the firmware update's progress window.
void RegisterAdminForms();
