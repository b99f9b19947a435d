#include "ProgramEndRecorder.h"

#include "ProgramEnd.h"

#include <gtest/gtest.h>

ProgramEndRecorder::ProgramEndRecorder()
{
    SetProgramEndHandler([this](const std::string &message) { messages_.push_back(message); });
}

ProgramEndRecorder::~ProgramEndRecorder()
{
    SetProgramEndHandler([](const std::string &message) {
        ADD_FAILURE() << "the program ended with no recorder installed: \"" << message << "\"";
    });
}
