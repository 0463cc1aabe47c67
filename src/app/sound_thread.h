#pragma once

#include "app/wave_file.h"

#include <memory>
#include <thread>

// Plays sounds on a thread of their own. Opening the sound device and writing
// to it can wait on a sound server that is slow, stalled or gone, and a
// keystroke must never wait for its click: the caller only leaves a request.
// A request that comes while the thread is still busy joins the one waiting
// for the same sound, so a stalled device costs neither time nor memory.
class SoundThread {
public:
    using Id = int;

    SoundThread();
    // Waits a moment for the thread; one stuck in a stalled device is left to
    // end with the process.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Keeps the sound; its device is opened only when asked.
    Id add(WaveSound sound);
    // Asks the thread to open the sound's device (once is enough).
    void open(Id id);
    // Asks the thread to play the sound from its beginning; silent while its
    // device is not open.
    void play(Id id);

    // Whether the device of the sound is open; plays that the thread has
    // written (for the tests).
    bool isOpen(Id id) const;
    int played() const;

private:
    struct State;
    static void run(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    std::thread thread_;
};
