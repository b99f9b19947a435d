/*
 * Registers three windows with the shared form registry, each under its class's kName constant, so
 * other windows can open them by name.
 */
#include "StartForms.h"

#include "ChooseDemoForm.h"
#include "EthernetFindDevicesForm.h"
#include "FormRegistry.h"
#include "ListForm.h"

void RegisterStartForms()
{
    FormRegistry &forms = Forms();
    forms.registerForm<ChooseDemoForm>(QString::fromLatin1(ChooseDemoForm::kName));
    forms.registerForm<ListForm>(QString::fromLatin1(ListForm::kName));
    forms.registerForm<EthernetFindDevicesForm>(QString::fromLatin1(EthernetFindDevicesForm::kName));
}
