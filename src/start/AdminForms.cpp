/*
 * Registers the Ethernet, firmware information and FW forms with the shared form registry, each
 * under its kName.
 */
#include "AdminForms.h"

#include "EthernetForm.h"
#include "FWForm.h"
#include "FirmwareInfoForm.h"
#include "FormRegistry.h"

void RegisterAdminForms()
{
    FormRegistry &forms = Forms();
    forms.registerForm<EthernetForm>(QString::fromLatin1(EthernetForm::kName));
    forms.registerForm<FirmwareInfoForm>(QString::fromLatin1(FirmwareInfoForm::kName));
    forms.registerForm<FWForm>(QString::fromLatin1(FWForm::kName));
}
