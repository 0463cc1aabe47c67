#pragma once

#include "practice/cp1250.h"

#include <compare>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace cp1250 {

// Text in Windows-1250 bytes, as the program's files and settings hold it,
// where it crosses from one part of the program to another. It is made from
// bytes only by name, so UTF-8 text handed where Windows-1250 is meant (or
// the other way round) does not compile. The crossings to UTF-8 are below and,
// for Qt, in ui/qt_text.h.
class Text {
public:
    Text() = default;
    explicit Text(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit Text(std::string_view bytes) : bytes_(bytes) {}
    explicit Text(const char* bytes) : bytes_(bytes) {}

    const std::string& bytes() const { return bytes_; }
    std::string_view view() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }

    friend bool operator==(const Text&, const Text&) = default;
    friend std::strong_ordering operator<=>(const Text&, const Text&) = default;
    // The bytes as they are, for test messages.
    friend std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.bytes_; }

private:
    std::string bytes_;
};

inline std::string toUtf8(const Text& text) {
    return toUtf8(text.view());
}

// Characters the code page lacks (and broken UTF-8) become '?'; `lossless`
// tells whether that happened.
inline Text textFromUtf8(std::string_view utf8, bool* lossless = nullptr) {
    return Text(fromUtf8(utf8, '?', lossless));
}

} // namespace cp1250
