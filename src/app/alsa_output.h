#pragma once

#include "app/wave_file.h"

#include <memory>

// One sound on the sound card through ALSA, whose library is loaded when the
// first sound is opened: on a desktop ALSA's default device leads to the sound
// server. Without the library or a device the sound stays silent.
class AlsaOutput {
public:
    // Opens the default playback device for the sound's format; false when it
    // cannot be opened, and the sound is then silent.
    bool open(const WaveSound& sound);
    ~AlsaOutput();

    // Starts the sound from its beginning, cutting off what is still playing.
    // A sound server's plug-in may wait for the server here, so only the
    // sound thread calls it.
    void play();

    bool isOpen() const { return device_ != nullptr; }

private:
    const WaveSound* sound_ = nullptr;
    void* device_ = nullptr;
};
