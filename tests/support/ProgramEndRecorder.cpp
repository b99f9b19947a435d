/*
 * Installs a handler that records the message and status of each program end while the recorder
 * lives; the destructor installs one that turns any later end into a test failure.
 */
#include "ProgramEndRecorder.h"

#include "ProgramEnd.h"

#include <gtest/gtest.h>

ProgramEndRecorder::ProgramEndRecorder()
{
    SetProgramEndHandler([this](int exitStatus, const std::string &message) {
        messages_.push_back(message);
        statuses_.push_back(exitStatus);
    });
}

ProgramEndRecorder::~ProgramEndRecorder()
{
    SetProgramEndHandler([](int exitStatus, const std::string &message) {
        ADD_FAILURE() << "the program ended (status " << exitStatus << ") with no recorder installed: \""
                      << message << "\"";
    });
}
