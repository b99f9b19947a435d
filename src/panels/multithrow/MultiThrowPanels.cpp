/*
 * Registers each multi-throw panel, transfer-switch form and schematic view class with the window
 * registry, under the Latin-1 name that the class declares in kName.
 */
#include "MultiThrowPanels.h"

#include "FormRegistry.h"
#include "MTSForm.h"
#include "SwitchView_1to4.h"
#include "SwitchView_2SP4T.h"
#include "SwitchView_2SP6T.h"
#include "TestForm_1SP6T.h"
#include "TestForm_1to4.h"
#include "TestForm_2SP4T.h"
#include "TestForm_2SP4T_Dual.h"
#include "TestForm_2SP6T.h"

void RegisterMultiThrowPanels()
{
    // The lines are independent of one another, so adding a panel takes one more line that pairs
    // its class with that class's own kName.
    Forms().registerForm<TestForm_2SP6T>(QString::fromLatin1(TestForm_2SP6T::kName));
    Forms().registerForm<TestForm_2SP4T>(QString::fromLatin1(TestForm_2SP4T::kName));
    Forms().registerForm<TestForm_2SP4T_Dual>(QString::fromLatin1(TestForm_2SP4T_Dual::kName));
    Forms().registerForm<TestForm_1to4>(QString::fromLatin1(TestForm_1to4::kName));
    Forms().registerForm<TestForm_1SP6T>(QString::fromLatin1(TestForm_1SP6T::kName));
    Forms().registerForm<MTSForm>(QString::fromLatin1(MTSForm::kName));
    Forms().registerForm<SwitchView_1to4>(QString::fromLatin1(SwitchView_1to4::kName));
    Forms().registerForm<SwitchView_2SP4T>(QString::fromLatin1(SwitchView_2SP4T::kName));
    Forms().registerForm<SwitchView_2SP6T>(QString::fromLatin1(SwitchView_2SP6T::kName));
}
