#pragma once

// The whole program under the Weston a test script started, as the
// Wayland tests run it: the program folder with one exercise, the program
// made from it, and the modal windows answered in turn.
#include "../app/modal_answers.h"
#include "../app/program_folder.h"
#include "app/program.h"
#include "app/program_parts.h"
#include "setup/exercise_settings.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class WaylandProgramTest : public ::testing::Test {
protected:
    WaylandProgramTest();
    ~WaylandProgramTest() override;
    WaylandProgramTest(const WaylandProgramTest&) = delete;
    WaylandProgramTest& operator=(const WaylandProgramTest&) = delete;

    // Starts the program on the folder's exercise with these settings, as a
    // learner starts it; the settings window comes up.
    void startProgram(ExerciseSettings settings = {});
    // Ok in the settings window starts the exercise; `instructions` answers
    // the instructions that come up first (Enter, unless it is given).
    void startTheExercise(ModalAnswers::Answer instructions = {});
    Program::Parts& p() { return program->parts(); }

    ProgramFolder folder;
    QString previousDir;
    ModalAnswers answers;
    std::unique_ptr<Program> program;
};

// The test program's main: the application set up as the program's own
// main sets it up for Wayland (its translations, shared-memory buffers,
// title bars and dialog placement), then every test.
int runWaylandTests(int argc, char* argv[]);
