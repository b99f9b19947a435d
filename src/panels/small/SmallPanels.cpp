#include "SmallPanels.h"

#include "FormRegistry.h"
#include "TestForm.h"
#include "TestForm1.h"
#include "TestForm_3.h"

void RegisterSmallPanels()
{
    Forms().registerForm<TestForm>(QString::fromLatin1(TestForm::kName));
    Forms().registerForm<TestForm1>(QString::fromLatin1(TestForm1::kName));
    Forms().registerForm<TestForm_3>(QString::fromLatin1(TestForm_3::kName));
}
