#pragma once

#include "keyboard/znakklav.h"
#include "practice/colour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One of the eleven finger labels along the bottom of the main window, left
// to right. Places are design pixels of the main window.
struct FingerLabel {
    std::string_view name;
    std::string_view caption; // UTF-8
    int left;
    int width;
    Rgb background;
};

inline constexpr int FingerLabelCount = 11;

inline constexpr std::array<FingerLabel, FingerLabelCount> FingerLabels = {{
    {"LMalicek", "Mal\u00ed\u010dek", 4, 56, {213, 209, 212}},
    {"LPrstenik", "Prsten\u00edk", 63, 59, {213, 213, 232}},
    {"LProstrednik", "Prostredn\u00edk", 124, 82, {230, 212, 212}},
    {"LUkazovak", "Ukazov\u00e1k", 208, 71, {209, 209, 184}},
    {"LPalec", "Palec", 282, 40, {176, 168, 216}},
    {"ObaPalce", "Palec jednej z r\u00fak", 325, 127, {216, 204, 184}},
    {"PPalec", "Palec", 454, 41, {176, 168, 216}},
    {"PUkazovak", "Ukazov\u00e1k", 497, 72, {209, 209, 184}},
    {"PProstrednik", "Prostredn\u00edk", 571, 81, {230, 212, 212}},
    {"PPrstenik", "Prsten\u00edk", 655, 59, {213, 213, 232}},
    {"PMalicek", "Mal\u00ed\u010dek", 716, 57, {213, 209, 212}},
}};

inline constexpr int FingerStripLeft = 0;
inline constexpr int FingerStripTop = 443;
inline constexpr int FingerStripWidth = 779;
inline constexpr int FingerStripHeight = 21;

// Top-left corner of a 10 x 10 mark on the keyboard picture.
struct GuideMark {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(GuideMark, GuideMark) = default;
};

// What one refresh of the guide shows: the marks in drawing order (the key,
// then left Shift, right Shift and AltGr as needed), their common fill and
// the text colour of each finger label (black when not involved).
struct KeyboardGuideView {
    std::vector<GuideMark> marks;
    Rgb fill = colours::Red;
    std::array<Rgb, FingerLabelCount> labelColours{};
};

// Decides the guide for the character of `PracticeLine` at column `CaretPos`
// (counted from 1) and clears `KeyDownFlash`. The key to press now is red; the
// dead key to press first is yellow. A column outside the line, and code 255,
// which has no entry, show no mark and leave every label black.
KeyboardGuideView decideKeyboardGuide(const KeyTable& table, const std::string& PracticeLine,
                                      std::int32_t CaretPos, bool& KeyDownFlash);
