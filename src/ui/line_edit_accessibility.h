#pragma once

// What a screen reader gets of every one-line text field of the program
// (the typing field, the number and path fields, the figures, the file
// dialog's name): its name, text, insertion point and selection, and the
// text at an offset by character, word, sentence or line.
//
// Qt 6.4's own answer to "the word at the end of the field", which Orca asks
// for at Ctrl+Left and Ctrl+Right, never comes back: the program hung at
// full speed. This one answers with the last word. Installed once, after the
// application object is made; it takes the place of Qt's for QLineEdit and
// every class derived from it.
void installLineEditAccessibility();

class QLineEdit;

// A one-line field that holds a whole number from `minimum` to `maximum`,
// stepped with the arrow keys: a screen reader reads it as a spin box with
// its value. Call numberStepped after each step, so that it hears the new
// value (a step only replaces the text, which a screen reader does not read
// out in a field the user did not type into).
void markAsNumberField(QLineEdit& edit, int minimum, int maximum);
void numberStepped(QLineEdit& edit);
