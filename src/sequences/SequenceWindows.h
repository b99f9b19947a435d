#pragma once

// Registers the sequence editor "UserSeq2" and its save/recall dialog "SaveRecallSeq" by name.
void RegisterSequenceWindows();
