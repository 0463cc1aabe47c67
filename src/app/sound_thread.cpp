/*
 * Requests are flags on a slot: callers set them under the mutex and wake the thread, which copies
 * them into a task list, clears them and does the device work with the mutex released. Requests
 * therefore wait only for short locked sections, not for the device. The state is owned by both
 * sides, and a promise fulfilled at the thread's end lets the destructor choose between joining
 * and detaching.
 */
#include "app/sound_thread.h"

#include "app/alsa_output.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Slot {
    explicit Slot(WaveSound s) : sound(std::move(s)) {}
    const WaveSound sound;
    AlsaOutput output; // only the sound thread touches it
    // Atomic because the thread writes it without the mutex while isOpen() may be reading it.
    std::atomic<bool> isOpen{false};
    bool openWanted = false;
    bool playWanted = false;
};

} // namespace

// Shared by the caller and the thread, so that a thread left behind in a
// stalled device still finds it after the caller has gone.
struct SoundThread::State {
    std::mutex mutex;
    std::condition_variable wake;
    // Held by pointer and never removed, so the Slot pointers in the thread's tasks stay valid
    // while add() grows the vector.
    std::vector<std::unique_ptr<Slot>> slots;
    bool wanted = false;
    bool stopping = false;
    std::atomic<int> played{0};
    std::promise<void> finished;
};

SoundThread::SoundThread() : state_(std::make_shared<State>()), thread_(run, state_) {}

SoundThread::~SoundThread() {
    std::future<void> finished = state_->finished.get_future();
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_one();
    if (finished.wait_for(std::chrono::milliseconds(500)) == std::future_status::ready)
        thread_.join();
    else
        thread_.detach();
}

SoundThread::Id SoundThread::add(WaveSound sound) {
    const std::lock_guard lock(state_->mutex);
    state_->slots.push_back(std::make_unique<Slot>(std::move(sound)));
    return static_cast<Id>(state_->slots.size()) - 1;
}

void SoundThread::open(Id id) {
    {
        const std::lock_guard lock(state_->mutex);
        state_->slots.at(static_cast<std::size_t>(id))->openWanted = true;
        state_->wanted = true;
    }
    state_->wake.notify_one();
}

void SoundThread::play(Id id) {
    {
        const std::lock_guard lock(state_->mutex);
        state_->slots.at(static_cast<std::size_t>(id))->playWanted = true;
        state_->wanted = true;
    }
    state_->wake.notify_one();
}

bool SoundThread::isOpen(Id id) const {
    const std::lock_guard lock(state_->mutex);
    return state_->slots.at(static_cast<std::size_t>(id))->isOpen.load();
}

int SoundThread::played() const {
    return state_->played.load();
}

void SoundThread::run(std::shared_ptr<State> state) {
    struct Task {
        Slot* slot;
        bool open;
        bool play;
    };
    std::vector<Task> tasks;
    for (;;) {
        tasks.clear();
        {
            std::unique_lock lock(state->mutex);
            state->wake.wait(lock, [&] { return state->wanted || state->stopping; });
            // Stopping wins over requests still waiting: they are dropped.
            if (state->stopping)
                break;
            // Cleared under the same lock as the flags below, so a request made during the device
            // work sets it again and the next wait returns at once.
            state->wanted = false;
            for (const auto& slot : state->slots) {
                if (slot->openWanted || slot->playWanted)
                    tasks.push_back({slot.get(), slot->openWanted, slot->playWanted});
                slot->openWanted = slot->playWanted = false;
            }
        }
        for (const Task& task : tasks) {
            AlsaOutput& output = task.slot->output;
            // Open goes before play, so one round can serve both requests; after a failed open,
            // play does nothing until open() is asked for again.
            if (task.open && !output.isOpen())
                task.slot->isOpen = output.open(task.slot->sound);
            if (task.play && output.isOpen()) {
                output.play();
                ++state->played;
            }
        }
    }
    state->finished.set_value();
}
