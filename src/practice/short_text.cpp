/*
 * Fills the fixed 256-byte buffer, cutting text to the room left so that the length always fits
 * byte 0.
 */
#include "practice/short_text.h"

#include <algorithm>
#include <cstring>

void ShortText::assign(std::string_view text) {
    const std::size_t n = std::min(text.size(), Capacity);
    std::memcpy(bytes_.data() + 1, text.data(), n);
    bytes_[0] = static_cast<unsigned char>(n);
}

void ShortText::append(std::string_view text) {
    const std::size_t len = size();
    // With 250 characters held, a text of 10 loses its last 5.
    const std::size_t n = std::min(text.size(), Capacity - len);
    std::memcpy(bytes_.data() + 1 + len, text.data(), n);
    bytes_[0] = static_cast<unsigned char>(len + n);
}

// The caller must supply 256 readable bytes, whatever the stored length.
ShortText ShortText::fromRaw(const unsigned char* bytes256) {
    ShortText t;
    std::memcpy(t.bytes_.data(), bytes256, 256);
    return t;
}
