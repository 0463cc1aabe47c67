#pragma once

#include <array>
#include <string>
#include <string_view>

// A length-prefixed string of at most 255 Windows-1250 characters, laid out
// exactly as the statistics files store it: byte 0 the length, then the text.
class ShortText {
public:
    static constexpr std::size_t Capacity = 255;

    ShortText() = default;
    ShortText(std::string_view text) { assign(text); }

    std::size_t size() const { return bytes_[0]; }
    bool empty() const { return bytes_[0] == 0; }
    std::string_view view() const { return {reinterpret_cast<const char*>(bytes_.data() + 1), size()}; }
    std::string str() const { return std::string(view()); }
    // 1-based, as the program counts positions in strings.
    unsigned char at(std::size_t pos) const { return bytes_[pos]; }

    void clear() { bytes_[0] = 0; }
    // Keeps the first 255 characters of the text.
    void assign(std::string_view text);
    // Appends what still fits; once 255 characters are held every append is dropped.
    void append(std::string_view text);
    void append(char c) { append(std::string_view(&c, 1)); }

    // The 256 bytes of the stored form; bytes past the length carry no meaning.
    const std::array<unsigned char, 256>& raw() const { return bytes_; }
    static ShortText fromRaw(const unsigned char* bytes256);

    friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }

private:
    std::array<unsigned char, 256> bytes_{};
};
