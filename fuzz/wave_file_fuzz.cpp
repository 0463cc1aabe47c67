#include "app/wave_file.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The sound reader: a wave file is taken or refused, never read beyond its
// end (AddressSanitizer watches), and what it gives is whole frames the sound
// card can take.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<WaveSound> sound = parseWave(bytes);
    if (!sound)
        return 0;
    FUZZ_CHECK(sound->channels >= 1 && sound->channels <= 8);
    FUZZ_CHECK(sound->bitsPerSample == 8 || sound->bitsPerSample == 16);
    FUZZ_CHECK(sound->rate >= 1 && sound->rate <= 384000);
    FUZZ_CHECK(sound->samples.size() % static_cast<std::size_t>(sound->frameBytes()) == 0);
    FUZZ_CHECK(sound->samples.size() + 20 <= size);
    return 0;
}
