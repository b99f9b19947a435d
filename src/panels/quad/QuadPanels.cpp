#include "QuadPanels.h"

#include "FormRegistry.h"
#include "TestForm_4.h"

void RegisterQuadPanels()
{
    Forms().registerForm<TestForm_4>(QString::fromLatin1(TestForm_4::kName));
}
