#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of an INI file in Windows-1250, edited the way the settings file
// is edited on Windows: sections and keys found regardless of letter case,
// a new section appended at the end, a new key after the last line of its
// section, an existing key's value replaced in its own line. Lines the reader
// does not understand (comments, junk) are kept as they are.
class IniText {
public:
    // A value is read as at most this many characters.
    static constexpr std::size_t MaxValueLength = 2047;

    IniText() = default;
    // CR LF, LF and a lone CR all end a line.
    static IniText parse(std::string_view bytes);

    // The rest of the line after the key's "=", cut to MaxValueLength; the
    // first section of that name and the first key of that name in it count.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // Every line ended by CR LF.
    std::string bytes() const;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    struct Found {
        std::size_t sectionLine;
        std::size_t sectionEnd; // one past the section's last line
    };
    std::optional<Found> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const Found& section, std::string_view key) const;

    std::vector<std::string> lines_;
};
