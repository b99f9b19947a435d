/*
 * Calls each folder's registration function in turn, then registers the two service windows under
 * their kName, so that Forms() can open any window by its name.
 */
#include "AllWindows.h"

#include "AdminForms.h"
#include "FormRegistry.h"
#include "MultiThrowPanels.h"
#include "OctalPanels.h"
#include "QuadPanels.h"
#include "ResetSwitchesCountersForm.h"
#include "SchematicViews.h"
#include "SequenceWindows.h"
#include "SmallPanels.h"
#include "StartForms.h"
#include "TestTemperatures.h"

// Every main() here calls this once, after InstallProgramServices and before its first
// Forms().show.
void RegisterAllWindows()
{
    RegisterStartForms();
    RegisterAdminForms();
    RegisterSmallPanels();
    RegisterQuadPanels();
    RegisterMultiThrowPanels();
    RegisterOctalPanels();
    RegisterSequenceWindows();
    InstallSchematicViews();
    // The service windows, each the first window of its own program.
    Forms().registerForm<TestTemperatures>(QString::fromLatin1(TestTemperatures::kName));
    Forms().registerForm<ResetSwitchesCountersForm>(QString::fromLatin1(ResetSwitchesCountersForm::kName));
}
