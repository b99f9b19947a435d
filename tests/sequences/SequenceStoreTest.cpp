#include "SequenceStore.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(SequenceStore, LinesCountUpAndNeverDownWhenStored)
{
    SequenceStore store;
    store.resetForNewEditor();
    store.SetLine(3, "AJ1-BIN");
    EXPECT_EQ(store.NoOfLines, 3);
    EXPECT_EQ(store.GetLine(3), "AJ1-BIN");
    store.SetLine(2, "BJ2-CIN");
    EXPECT_EQ(store.NoOfLines, 3);
    EXPECT_EQ(store.countedLines(), QStringList({"", "BJ2-CIN", "AJ1-BIN"}));
    EXPECT_THROW(store.GetLine(4), std::out_of_range);
    EXPECT_THROW(store.SetLine(-1, "x"), std::out_of_range);

    // With no line counted the list is cut to the line stored.
    store.NoOfLines = 0;
    store.SetLine(1, "A");
    EXPECT_THROW(store.GetLine(2), std::out_of_range);
}

TEST(SequenceStore, LabelsOutliveANewOpeningUncounted)
{
    SequenceStore store;
    store.SetPort(2, "LNA");
    store.resetForNewEditor();
    EXPECT_EQ(store.NoOfPortNames, 0);
    EXPECT_TRUE(store.countedPorts().isEmpty());
    store.SetPort(5, "OUT");
    EXPECT_EQ(store.NoOfPortNames, 5);
    EXPECT_EQ(store.GetPort(2), "LNA") << "kept from before the opening";
    EXPECT_EQ(store.GetPort(1), "");
    EXPECT_EQ(store.NoOfLines, 0);
    EXPECT_EQ(store.GetLine(1), "");
    // A count set higher than the stored entries reads as empty labels.
    store.NoOfLines = 2;
    EXPECT_EQ(store.countedLines(), QStringList({"", ""}));
}

} // namespace
