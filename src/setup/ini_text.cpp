/*
 * Holds an INI text as a plain vector of lines and searches it afresh for every request, with no
 * index to keep in step. Both reading and writing go through findSection() and then findKey(), so
 * a value is changed in the very line it would be read from. The positions these two return hold
 * only until a line is inserted.
 */
#include "setup/ini_text.h"

#include "setup/cp1250_case.h"

namespace {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    // Text after the bracket is ignored: "[ Main ] x" gives "Main". Without a closing bracket the
    // line is no header and belongs to the section above it.
    line = trimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimBlanks(line.substr(1, close - 1));
}

bool isComment(std::string_view line) {
    line = trimBlanks(line);
    return !line.empty() && line.front() == ';';
}

} // namespace

IniText IniText::parse(std::string_view bytes) {
    IniText ini;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t brk = bytes.find_first_of("\r\n", pos);
        if (brk == std::string_view::npos) {
            ini.lines_.emplace_back(bytes.substr(pos));
            break;
        }
        ini.lines_.emplace_back(bytes.substr(pos, brk - pos));
        // CR LF counts as one break, or it would add an empty line: in "a\r\nb" brk is 1 and pos
        // becomes 3. A break at the very end adds no empty line.
        pos = brk + ((bytes[brk] == '\r' && brk + 1 < bytes.size() && bytes[brk + 1] == '\n') ? 2 : 1);
    }
    return ini;
}

std::optional<IniText::Found> IniText::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        if (!name || !equalsIgnoringCase(*name, section))
            continue;
        std::size_t end = i + 1;
        // Any header ends the section, even "[]", whose name is empty but present.
        while (end < lines_.size() && !sectionName(lines_[end]))
            ++end;
        return Found{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniText::findKey(const Found& section, std::string_view key) const {
    for (std::size_t i = section.sectionLine + 1; i < section.sectionEnd; ++i) {
        const std::string& line = lines_[i];
        const std::size_t eq = line.find('=');
        // A commented-out entry such as ";Speed=5" has an equals sign too, but must not be taken
        // for a key.
        if (eq == std::string::npos || isComment(line))
            continue;
        if (equalsIgnoringCase(trimBlanks(std::string_view(line).substr(0, eq)), key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    const auto found = findSection(section);
    if (!found)
        return std::nullopt;
    const auto line = findKey(*found, key);
    if (!line)
        return std::nullopt;
    const std::string& text = lines_[*line];
    // The first equals sign separates key and value, so "a=b=c" gives "b=c". Blanks after it stay
    // part of the value.
    return text.substr(text.find('=') + 1, MaxValueLength);
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    const auto found = findSection(section);
    if (!found) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(entry));
        return;
    }
    if (const auto line = findKey(*found, key)) {
        std::string& text = lines_[*line];
        // Only the part after the equals sign changes; the key keeps its spelling and spacing from
        // the file.
        text.replace(text.find('=') + 1, std::string::npos, value);
        return;
    }
    // Blank lines that separate the section from the next one stay after it.
    std::size_t insertAt = found->sectionEnd;
    // With the header at 0, "a=1" at 1, a blank line at 2 and the next header at 3, insertAt goes
    // from 3 to 2. The lower bound keeps the new entry below its header even when the section
    // holds only blank lines.
    while (insertAt > found->sectionLine + 1 && trimBlanks(lines_[insertAt - 1]).empty())
        --insertAt;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
}

// parse() does not keep the original breaks, so a text with lone LF comes back with CR LF, and a
// last line without a break gains one.
std::string IniText::bytes() const {
    std::string out;
    for (const std::string& line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}
