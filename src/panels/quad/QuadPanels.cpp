/*
 * Registers every four-relay window type with the form registry, each under its own kName
 * converted from Latin-1, so that one window can open another by that name. It registers eight
 * types: the free-control panel, three ganged panels, two tree panels, the two-SP3T panel and the
 * transfer panel.
 */
#include "QuadPanels.h"

#include "FormRegistry.h"
#include "GangedPanels.h"
#include "Sp1_1_4.h"
#include "Sp2_1_3.h"
#include "Sp_1_5.h"
#include "TRANSFER_SW.h"
#include "TestForm_4.h"

void RegisterQuadPanels()
{
    Forms().registerForm<TestForm_4>(QString::fromLatin1(TestForm_4::kName));
    // The ganged configuration panels.
    Forms().registerForm<TestForm_41>(QString::fromLatin1(TestForm_41::kName));
    Forms().registerForm<TestForm_42>(QString::fromLatin1(TestForm_42::kName));
    Forms().registerForm<TestForm_43>(QString::fromLatin1(TestForm_43::kName));
    // The tree configuration panels.
    Forms().registerForm<Sp_1_5>(QString::fromLatin1(Sp_1_5::kName));
    Forms().registerForm<Sp1_1_4>(QString::fromLatin1(Sp1_1_4::kName));
    // The two-SP3T and transfer-switch panels.
    Forms().registerForm<Sp2_1_3>(QString::fromLatin1(Sp2_1_3::kName));
    Forms().registerForm<TRANSFER_SW>(QString::fromLatin1(TRANSFER_SW::kName));
}
