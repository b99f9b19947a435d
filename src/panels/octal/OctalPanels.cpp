#include "OctalPanels.h"

#include "FormRegistry.h"
#include "TestForm_8.h"

void RegisterOctalPanels()
{
    Forms().registerForm<TestForm_8>(QString::fromLatin1(TestForm_8::kName));
}
