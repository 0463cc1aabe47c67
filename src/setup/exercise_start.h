#pragma once

class SettingsForm;
class ExerciseStartPort;

// OK in the settings window, or a double click on an exercise: saves the
// settings, offers to reset the statistics when the exercise changed, loads
// the exercise, its instructions and keyboard, arms the limits and restarts.
// An error (no exercise in the folder, a refused settings file, an exercise
// or keyboard file that cannot be read, a strokes text that is not a number)
// stops it where it happens; what came before stays done.
void Button1Click(SettingsForm& form, ExerciseStartPort& port);
