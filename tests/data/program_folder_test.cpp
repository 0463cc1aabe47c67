/*
 * Checks the sounds, the logo, the help page and the about text that ship in the data folder,
 * working from the bytes that readFileBytes returns. The sounds and the logo are decoded by hand,
 * with multi-byte numbers read through le, and readWave gathers a sound into a Wave that the tests
 * measure. The help page is searched as plain text with find and regular expressions, so its
 * attributes must keep the exact spelling the patterns expect. The tests share no state and write
 * nothing.
 */
#include "practice/practice_text.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The names are char8_t so that fs::path takes them as UTF-8 on every platform; "Nízko.wav" would
// otherwise depend on the system's narrow encoding.
fs::path dataPath(const char8_t* relative) {
    return fs::path(KLEPOTNIK_DATA_DIR) / fs::path(relative);
}

// Reads a little-endian number of up to four bytes, highest byte first: 2C 01 gives 0x01, then
// 0x012C = 300. The at() call throws on a file that is too short, which fails the test instead of
// reading past the end.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    return v;
}

// The numbers stay 0 when the file has no "fmt " chunk, so the comparisons in the test fail.
struct Wave {
    unsigned format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int> samples;
};

Wave readWave(const fs::path& file) {
    const std::string b = readFileBytes(file);
    Wave w;
    // These are EXPECT because ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 4), "WAVE");
    // Chunks follow the 12-byte RIFF header, each with a four-byte name and a four-byte size
    // before its content.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        if (id == "fmt ") {
            // The content starts 8 bytes into the chunk, so the bits per sample, at offset 14 of
            // the content, are at 22.
            w.format = le(b, at + 8, 2);
            w.channels = le(b, at + 10, 2);
            w.rate = le(b, at + 12, 4);
            w.bits = le(b, at + 22, 2);
        } else if (id == "data") {
            // Takes whole pairs only, and stops at the end of the file if the chunk claims more
            // than is there. The cast to int16_t restores the sign that le drops.
            for (std::size_t i = 0; i + 1 < size && at + 9 + i < b.size(); i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)));
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

// Sign changes per sample: a rough measure of the pitch.
double crossingRate(const std::vector<int>& s) {
    // Zero counts as positive, so 5, -3, -2, 4 has two changes in four samples, a rate of 0.5.
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    return s.empty() ? 0.0 : double(crossings) / double(s.size());
}

} // namespace

TEST(Sounds, AreShortMonoPcmThatStartAtOnceAndFadeOut) {
    for (const char8_t* name :
         {u8"Zvuky/Dobre.wav", u8"Zvuky/Zle.wav", u8"Zvuky/Nízko.wav", u8"Zvuky/Vysoko.wav"}) {
        SCOPED_TRACE(reinterpret_cast<const char*>(name));
        const Wave w = readWave(dataPath(name));
        EXPECT_EQ(w.format, 1u);
        EXPECT_EQ(w.channels, 1u);
        EXPECT_EQ(w.rate, 44100u);
        EXPECT_EQ(w.bits, 16u);
        // Over 10 ms at 44100 samples a second; ASSERT because the reads below need at least 44
        // samples. The upper limit is 3528 samples, or 80 ms.
        ASSERT_GT(w.samples.size(), 441u);
        EXPECT_LT(w.samples.size(), 44100u * 80 / 1000);
        int startPeak = 0;
        for (std::size_t i = 0; i < 44; ++i)
            startPeak = std::max(startPeak, std::abs(w.samples[i]));
        EXPECT_GT(startPeak, 1000) << "the first millisecond is silent";
        EXPECT_LT(std::abs(w.samples.back()), 100) << "the sound ends with a click";
    }
}

TEST(Sounds, ErrorToneDiffersFromKeyClickAndHighBeatIsHigher) {
    const Wave click = readWave(dataPath(u8"Zvuky/Dobre.wav"));
    const Wave error = readWave(dataPath(u8"Zvuky/Zle.wav"));
    const Wave low = readWave(dataPath(u8"Zvuky/Nízko.wav"));
    const Wave high = readWave(dataPath(u8"Zvuky/Vysoko.wav"));
    EXPECT_GT(error.samples.size(), click.samples.size() * 3 / 2)
        << "the error tone lasts longer than the click";
    // The rate is per sample, so sounds of different length compare fairly as long as their sample
    // rates are equal.
    EXPECT_GT(crossingRate(high.samples), crossingRate(low.samples) * 1.3);
}

TEST(Logo, IsATwoColourBitmapOf120By117) {
    const std::string b = readFileBytes(dataPath(u8"Logo.bmp"));
    // 14 bytes of file header, 40 of picture header and two palette entries of 4 bytes.
    ASSERT_GE(b.size(), 62u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(le(b, 2, 4), b.size());
    EXPECT_EQ(le(b, 14, 4), 40u);
    EXPECT_EQ(le(b, 18, 4), 120u);
    // Read as signed, since a negative height would mean rows stored from the top down.
    EXPECT_EQ(static_cast<std::int32_t>(le(b, 22, 4)), 117);
    EXPECT_EQ(le(b, 28, 2), 1u) << "bits per pixel";
    const std::uint32_t pixels = le(b, 10, 4);
    // 120 bits are 15 bytes, and BMP rows are padded to a multiple of four.
    EXPECT_EQ(b.size() - pixels, 16u * 117) << "rows of 120 bits padded to 16 bytes";
    EXPECT_NE(b.substr(54, 3), b.substr(58, 3)) << "the two palette colours";
    std::size_t setBits = 0;
    for (std::size_t i = pixels; i < b.size(); ++i)
        setBits += static_cast<std::size_t>(__builtin_popcount(static_cast<unsigned char>(b[i])));
    // Between a tenth and nine tenths of the 14040 pixels, so a blank or solid picture fails.
    EXPECT_GT(setBits, 120u * 117 / 10);
    EXPECT_LT(setBits, 120u * 117 * 9 / 10);
}

TEST(Help, HasBothTopicsAndNoBrokenPictures) {
    const fs::path help = dataPath(u8"KLEPOTNIK.html");
    const std::string html = readFileBytes(help);
    EXPECT_NE(html.find("id=\"Pomoc\""), std::string::npos);
    EXPECT_NE(html.find("id=\"Popis\""), std::string::npos);
    EXPECT_NE(html.find("charset=utf-8"), std::string::npos);
    const std::regex source("src=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), source); it != std::sregex_iterator();
         ++it) {
        const std::string target = (*it)[1];
        // Pictures are looked up from the help file's own folder, as a browser does.
        EXPECT_TRUE(
            fs::is_regular_file(help.parent_path() / fs::path(std::u8string(target.begin(), target.end()))))
            << target;
    }
}

// Every link inside the help leads to a topic, and the contents lead to the
// topic that teaches touch typing, with its finger map and the Slovak dead keys.
TEST(Help, ContentsReachEveryTopicAndTheTouchTypingLesson) {
    const std::string html = readFileBytes(dataPath(u8"KLEPOTNIK.html"));
    const std::regex link("href=\"#([^\"]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it)
        EXPECT_NE(html.find("id=\"" + (*it)[1].str() + "\""), std::string::npos) << (*it)[1];
    const std::size_t contents = html.find("<ul>");
    // A missing link gives npos, the largest value, so this comparison fails too.
    EXPECT_LT(html.find("href=\"#Naslepo\""), html.find("<h2"));
    EXPECT_GT(html.find("href=\"#Naslepo\""), contents);
    const std::size_t start = html.find("id=\"Naslepo\"");
    ASSERT_NE(start, std::string::npos);
    // For the last topic the second find gives npos, and substr then stops at the end of the page.
    const std::string topic = html.substr(start, html.find("<h2", start + 1) - start);
    for (const char* expected : {"základný rad", "výstupky", "Pomocník/prstoklad.png", "dĺžeň ´", "mäkčeň ˇ",
                                 "vokáň ^", "dve bodky ¨", "AltGr", "Najprv presnosť", "každý deň"})
        EXPECT_NE(topic.find(expected), std::string::npos) << expected;
    EXPECT_EQ(html.find("s málo chybami"), std::string::npos);
}

// The contents at the top lead to every topic the help has an anchor for.
TEST(Help, ContentsLinkEveryTopic) {
    const std::string html = readFileBytes(dataPath(u8"KLEPOTNIK.html"));
    const std::size_t start = html.find("<ul>");
    ASSERT_NE(start, std::string::npos);
    const std::string contents = html.substr(start, html.find("</ul>", start) - start);
    // Matches every id attribute, so an id on any element needs a link in the contents.
    const std::regex anchor("id=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), anchor); it != std::sregex_iterator(); ++it)
        EXPECT_NE(contents.find("href=\"#" + (*it)[1].str() + "\""), std::string::npos) << (*it)[1];
}

// The course outline under "Výber cvičenia" covers every lesson of the list by
// its number ("07 až 10", "19"), and names the letters a lesson brings in
// ("27 Veľké písmená - Š Č.txt" gives Š and Č).
TEST(Help, CourseOutlineCoversEveryLesson) {
    const std::string html = readFileBytes(dataPath(u8"KLEPOTNIK.html"));
    const std::size_t start = html.find("v poradí kurzu");
    ASSERT_NE(start, std::string::npos);
    const std::string outline = html.substr(start, html.find("</ul>", start) - start);
    std::vector<bool> covered(100, false);
    // "07 až 10" marks 7, 8, 9 and 10; "19" has no third group and marks only itself.
    const std::regex numbers("(\\d\\d)(?: (až|a) (\\d\\d))?");
    for (auto it = std::sregex_iterator(outline.begin(), outline.end(), numbers);
         it != std::sregex_iterator(); ++it) {
        const int first = std::stoi((*it)[1]);
        const int last = (*it)[3].matched ? std::stoi((*it)[3]) : first;
        for (int n = first; n <= last && n < 100; ++n)
            covered[static_cast<std::size_t>(n)] = true;
    }
    // Group 3 holds what follows the dash, "Š Č" in the example, and is empty without one. Other
    // files, such as .pok, don't match.
    const std::regex lesson("(\\d\\d) ([^-]*)(?:- (.*))?\\.txt");
    int lessons = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataPath(u8"Cvičenia"))) {
        const std::u8string raw = entry.path().filename().u8string();
        const std::string name(raw.begin(), raw.end());
        std::smatch m;
        if (!std::regex_match(name, m, lesson))
            continue;
        ++lessons;
        EXPECT_TRUE(covered[static_cast<std::size_t>(std::stoi(m[1]))]) << name;
        std::istringstream letters(m[3].str());
        for (std::string letter; letters >> letter;) {
            // One letter: one byte, or in UTF-8 a lead byte and one more.
            const bool one =
                letter.size() == 1 || (letter.size() == 2 && static_cast<unsigned char>(letter[0]) >= 0xC0);
            // Š is C5 A0 and counts as one letter, while a two-letter word starts below C0 and is
            // skipped.
            if (one) {
                EXPECT_NE(outline.find(letter), std::string::npos) << name << ": " << letter;
            }
        }
    }
    EXPECT_GT(lessons, 40);
}

TEST(About, LinksPointAtFilesOfTheProgramFolderAndANoticeFollows) {
    std::istringstream about(readFileBytes(dataPath(u8"about.txt")));
    std::vector<std::string> lines;
    // Splits at LF alone; a CR before it would stay in the line and in the path looked up.
    for (std::string line; std::getline(about, line);)
        lines.push_back(line);
    // Three paths and at least one line of notice; the loop below indexes the first three.
    ASSERT_GE(lines.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        const fs::path target = dataPath(std::u8string(lines[i].begin(), lines[i].end()).c_str());
        EXPECT_TRUE(fs::exists(target)) << lines[i];
    }
    std::string notice;
    for (std::size_t i = 3; i < lines.size(); ++i)
        notice += lines[i];
    EXPECT_GT(notice.size(), 40u);
}
