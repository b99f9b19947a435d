#include "SmallPanels.h"

#include "FormRegistry.h"
#include "TestForm.h"

void RegisterSmallPanels()
{
    Forms().registerForm<TestForm>(QString::fromLatin1(TestForm::kName));
}
