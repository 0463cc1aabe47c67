#include "fuzz_check.h"
#include "keyboard/key_table.h"
#include "practice/user_error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    KeyTable table;
    try {
        readKeyTable(table, bytes);
    } catch (const UserError&) {
        // A layout file with errors: what was read before the error stays.
    }
    for (const Znakklav& entry : table)
        FUZZ_CHECK(entry.Finger.empty() || entry.Finger.size() == 2);
    return 0;
}
