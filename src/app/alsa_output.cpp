/*
 * Plays one short sound through ALSA, with the library loaded at run time. open() prepares a
 * device whose buffer can take the whole sound, and play() restarts that sound from its beginning
 * on each call. Without the library, a device or a usable format, open() returns false, device_
 * stays null and play() does nothing.
 */
#include "app/alsa_output.h"

#include <dlfcn.h>

namespace {

void ignoreError(const char*, int, const char*, int, const char*, ...) {}

// The few calls of ALSA's C library the player makes, looked up at run time so
// that the program neither needs ALSA to build nor loads it before a sound is
// opened.
struct Alsa {
    using Open = int (*)(void** pcm, const char* name, int stream, int mode);
    using SetParams = int (*)(void* pcm, int format, int access, unsigned channels, unsigned rate,
                              int softResample, unsigned latencyUs);
    using Simple = int (*)(void* pcm);
    using WriteInterleaved = long (*)(void* pcm, const void* buffer, unsigned long frames);
    using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
    using SetErrorHandler = int (*)(ErrorHandler handler);

    // These values and the function types above must match ALSA's binary interface, since no ALSA
    // header is included to check them.
    static constexpr int StreamPlayback = 0;
    static constexpr int NonBlocking = 1;
    static constexpr int FormatU8 = 1;
    static constexpr int FormatS16LE = 2;
    static constexpr int AccessInterleaved = 3;

    Open open = nullptr;
    SetParams setParams = nullptr;
    Simple drop = nullptr;
    Simple prepare = nullptr;
    Simple start = nullptr;
    Simple close = nullptr;
    WriteInterleaved writei = nullptr;

    // One missing function makes the whole library count as absent, so callers need not test
    // single pointers. The error handler is optional and not counted.
    bool loaded() const { return open && setParams && drop && prepare && start && close && writei; }

    // The lookup runs once, on first use, and a failure is remembered as well. The handle is never
    // closed, which keeps the function pointers valid until the program ends.
    static const Alsa& library() {
        static const Alsa alsa = [] {
            Alsa a;
            void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                return a;
            a.open = reinterpret_cast<Open>(dlsym(handle, "snd_pcm_open"));
            a.setParams = reinterpret_cast<SetParams>(dlsym(handle, "snd_pcm_set_params"));
            a.drop = reinterpret_cast<Simple>(dlsym(handle, "snd_pcm_drop"));
            a.prepare = reinterpret_cast<Simple>(dlsym(handle, "snd_pcm_prepare"));
            a.start = reinterpret_cast<Simple>(dlsym(handle, "snd_pcm_start"));
            a.close = reinterpret_cast<Simple>(dlsym(handle, "snd_pcm_close"));
            a.writei = reinterpret_cast<WriteInterleaved>(dlsym(handle, "snd_pcm_writei"));
            // ALSA reports a missing sound card on standard error; here that
            // only means silence.
            if (auto setHandler =
                    reinterpret_cast<SetErrorHandler>(dlsym(handle, "snd_lib_error_set_handler")))
                setHandler(ignoreError);
            return a;
        }();
        return alsa;
    }
};

} // namespace

bool AlsaOutput::open(const WaveSound& sound) {
    const Alsa& alsa = Alsa::library();
    if (!alsa.loaded() || sound.frames() == 0)
        return false;
    void* device = nullptr;
    // Non-blocking mode makes a busy device fail here at once instead of holding up the program.
    if (alsa.open(&device, "default", Alsa::StreamPlayback, Alsa::NonBlocking) < 0)
        return false;
    // The buffer holds the whole sound, so one write queues all of it and
    // playing never waits for the card.
    const unsigned lengthUs = static_cast<unsigned>(sound.frames() * 1000000 / sound.rate) + 50000;
    const int format = sound.bitsPerSample == 8 ? Alsa::FormatU8 : Alsa::FormatS16LE;
    // The 1 lets ALSA resample when the card lacks the sound's rate. As an example of the length,
    // 11025 frames at 22050 Hz last 500000 microseconds, and the extra 50000 make it 550000.
    if (alsa.setParams(device, format, Alsa::AccessInterleaved, static_cast<unsigned>(sound.channels),
                       static_cast<unsigned>(sound.rate), 1, lengthUs) < 0) {
        alsa.close(device);
        return false;
    }
    // Only the address is kept, so the WaveSound must outlive this object. Both members are set
    // after every step has succeeded, so a non-null device_ means ready to play.
    sound_ = &sound;
    device_ = device;
    return true;
}

AlsaOutput::~AlsaOutput() {
    if (device_)
        Alsa::library().close(device_);
}

void AlsaOutput::play() {
    if (!device_)
        return;
    const Alsa& alsa = Alsa::library();
    // Cuts off a sound still playing and discards its queued frames, so fast repeats do not pile
    // up. The device is then stopped and must be prepared again before it accepts a write.
    alsa.drop(device_);
    if (alsa.prepare(device_) < 0)
        return;
    // The sound is shorter than the buffer, so writing it may not reach the fill level at which
    // ALSA starts by itself; hence the explicit start, made only if frames were queued.
    if (alsa.writei(device_, sound_->samples.data(), static_cast<unsigned long>(sound_->frames())) > 0)
        alsa.start(device_);
}
