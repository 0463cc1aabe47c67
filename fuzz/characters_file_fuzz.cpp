#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Totals totals;
    decodeCharactersFile(bytes, totals);
    const std::string encoded = encodeCharactersFile(totals);
    FUZZ_CHECK(encoded.size() == CharactersFileSize);

    const std::size_t complete = std::min<std::size_t>(256, size / StatisticsRecordSize);
    for (std::size_t c = 0; c < 256; ++c) {
        const char* out = encoded.data() + c * StatisticsRecordSize;
        if (c >= complete) {
            // Characters past a short file's end keep what they held: nothing.
            FUZZ_CHECK(totals.TotalCharCount[c] == 0 && totals.TotalCharWrongKeys[c].empty());
            continue;
        }
        // The counts and the wrong keys with their length come back byte for byte.
        const char* in = bytes.data() + c * StatisticsRecordSize;
        const std::size_t kept = 16 + 1 + static_cast<unsigned char>(in[16]);
        FUZZ_CHECK(std::memcmp(in, out, kept) == 0);
    }

    Totals again;
    decodeCharactersFile(encoded, again);
    FUZZ_CHECK(encodeCharactersFile(again) == encoded);
    return 0;
}
