#pragma once

#include <QString>
#include <memory>

// The folder the program works in: the one it was started from, as its
// launchers start it in its own folder; or, when that folder holds no
// exercises and the program's own folder does (started from a terminal
// elsewhere, or through a link on the desktop), its own folder.
QString workingFolder(const QString& startedIn, const QString& programFolder);

// The whole program: its five windows (the main window and the settings
// window at start-up; the About box, the evaluation and the instructions
// when they are first needed), the practice engine, the key table, the keyboard picture and the
// cumulative totals, and the wiring between them.
class Program {
public:
    // `programDir` is the working directory at start-up, through which every
    // data file is found; `executable` names the settings file beside it.
    Program(const QString& programDir, const QString& executable);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void show();
    // Before the program ends: results the history could not take yet are
    // written, and while they cannot be the user is asked whether to try
    // again. Without `ask` (the session is ending) they are tried once.
    void finish(bool ask);

    struct Parts;
    Parts& parts() { return *parts_; }

private:
    std::unique_ptr<Parts> parts_;
};
