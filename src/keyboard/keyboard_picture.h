#pragma once

#include "keyboard/keyboard_guide.h"
#include "practice/colour.h"

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

// The keyboard picture of the chosen layout. The unmarked picture stays in
// memory and is read again only when another layout is chosen or its file has
// changed, so every refresh starts from a clean picture without a disk read.
class KeyboardPicture {
public:
    // `exerciseDir / (layoutNameUtf8 + ".bmp")`. Throws UserError naming the
    // file when it cannot be read or its headers and data do not agree
    // (checkBitmap); the picture held before stays then.
    const QImage& load(const std::filesystem::path& exerciseDir, const std::string& layoutNameUtf8);

    // A copy of the loaded picture with the marks drawn on it.
    QImage marked(const std::vector<GuideMark>& marks, Rgb fill) const;

    bool isLoaded() const { return !picture_.isNull(); }

private:
    std::filesystem::path path_;
    std::filesystem::file_time_type modified_{};
    QImage picture_;
};

// Draws 10 x 10 marks: a circle inscribed in the square from (X, Y) to
// (X + 10, Y + 10), right and bottom edges excluded, with a one-pixel black
// outline and the fill inside. Pixels outside the image are left out.
void drawMarks(QImage& image, const std::vector<GuideMark>& marks, Rgb fill);
