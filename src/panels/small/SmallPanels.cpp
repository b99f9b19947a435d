/*
 * Binds each window class of this folder to its registry name, its kName read as Latin-1, so that
 * Forms().load and Forms().show can build it by that name.
 */
#include "SmallPanels.h"

#include "Aalone_B_IN.h"
#include "C_IN.h"
#include "FormRegistry.h"
#include "TestForm.h"
#include "TestForm1.h"
#include "TestForm_1to2.h"
#include "TestForm_2.h"
#include "TestForm_21.h"
#include "TestForm_3.h"
#include "TestForm_31.h"
#include "TestForm_32.h"

void RegisterSmallPanels()
{
    // The hub, the one-relay panel and the three-relay panel come first. The registry is keyed by
    // name, so each registerForm call stands on its own.
    Forms().registerForm<TestForm>(QString::fromLatin1(TestForm::kName));
    Forms().registerForm<TestForm1>(QString::fromLatin1(TestForm1::kName));
    Forms().registerForm<TestForm_3>(QString::fromLatin1(TestForm_3::kName));
    // The configuration panels of the two- and three-relay boxes, and the one-to-two assembly.
    Forms().registerForm<TestForm_2>(QString::fromLatin1(TestForm_2::kName));
    Forms().registerForm<TestForm_21>(QString::fromLatin1(TestForm_21::kName));
    Forms().registerForm<TestForm_31>(QString::fromLatin1(TestForm_31::kName));
    Forms().registerForm<TestForm_32>(QString::fromLatin1(TestForm_32::kName));
    Forms().registerForm<C_IN>(QString::fromLatin1(C_IN::kName));
    Forms().registerForm<Aalone_B_IN>(QString::fromLatin1(Aalone_B_IN::kName));
    Forms().registerForm<TestForm_1to2>(QString::fromLatin1(TestForm_1to2::kName));
}
