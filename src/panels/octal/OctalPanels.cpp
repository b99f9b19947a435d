/*
 * Makes each eight-relay panel known to the form registry under its own kName, converted from
 * Latin-1.
 */
#include "OctalPanels.h"

#include "FormRegistry.h"
#include "TestForm8_4dual.h"
#include "TestForm8_5_and_trans.h"
#include "TestForm8_6_4.h"
#include "TestForm8_7_3.h"
#include "TestForm8_82.h"
#include "TestForm8_82_dual.h"
#include "TestForm8_9.h"
#include "TestForm8_DualTransfer.h"
#include "TestForm8_dual6_3.h"
#include "TestForm_8.h"

// Ten registrations, one per panel class; the main TestForm_8 panel comes first.
void RegisterOctalPanels()
{
    Forms().registerForm<TestForm_8>(QString::fromLatin1(TestForm_8::kName));
    Forms().registerForm<TestForm8_4dual>(QString::fromLatin1(TestForm8_4dual::kName));
    Forms().registerForm<TestForm8_5_and_trans>(QString::fromLatin1(TestForm8_5_and_trans::kName));
    Forms().registerForm<TestForm8_DualTransfer>(QString::fromLatin1(TestForm8_DualTransfer::kName));
    Forms().registerForm<TestForm8_6_4>(QString::fromLatin1(TestForm8_6_4::kName));
    Forms().registerForm<TestForm8_dual6_3>(QString::fromLatin1(TestForm8_dual6_3::kName));
    Forms().registerForm<TestForm8_7_3>(QString::fromLatin1(TestForm8_7_3::kName));
    Forms().registerForm<TestForm8_9>(QString::fromLatin1(TestForm8_9::kName));
    Forms().registerForm<TestForm8_82>(QString::fromLatin1(TestForm8_82::kName));
    Forms().registerForm<TestForm8_82_dual>(QString::fromLatin1(TestForm8_82_dual::kName));
}
