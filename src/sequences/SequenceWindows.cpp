#include "SequenceWindows.h"

#include "FormRegistry.h"
#include "SaveRecallSeq.h"
#include "UserSeq2.h"

// Lets Forms() create the editor and its save/recall dialog from their window names.
void RegisterSequenceWindows()
{
    Forms().registerForm<UserSeq2>(QString::fromLatin1(UserSeq2::kName));
    Forms().registerForm<SaveRecallSeq>(QString::fromLatin1(SaveRecallSeq::kName));
}
