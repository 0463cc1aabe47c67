/*
 * Works out which keys to mark and which finger labels to colour for the character at the caret.
 * The character's table entry may name a prefix key, which is then shown in its place; the entry
 * shown supplies the position, modifiers and finger. One fill colour serves both marks and labels.
 */
#include "keyboard/keyboard_guide.h"

namespace {

// The values index labelColours, so their order must match FingerLabels.
enum LabelIndex {
    LMalicek,
    LPrstenik,
    LProstrednik,
    LUkazovak,
    LPalec,
    ObaPalce,
    PPalec,
    PUkazovak,
    PProstrednik,
    PPrstenik,
    PMalicek
};

void colourLabels(std::array<Rgb, FingerLabelCount>& labels, const Znakklav& k, Rgb colour) {
    struct FingerCode {
        const char* code;
        LabelIndex label;
    };
    static constexpr FingerCode codes[] = {
        {"LM", LMalicek}, {"LR", LPrstenik}, {"LS", LProstrednik}, {"LU", LUkazovak}, {"LP", LPalec},
        {"OP", ObaPalce}, {"PU", PUkazovak}, {"PS", PProstrednik}, {"PR", PPrstenik}, {"PM", PMalicek},
    };
    for (const FingerCode& f : codes)
        if (k.Finger == f.code)
            labels[f.label] = colour;
    if (k.LeftShift)
        labels[LMalicek] = colour;
    if (k.AltGr)
        labels[PPalec] = colour;
    if (k.RightShift)
        labels[PMalicek] = colour;
}

} // namespace

KeyboardGuideView decideKeyboardGuide(const KeyTable& table, const std::string& PracticeLine,
                                      std::int32_t CaretPos, bool& KeyDownFlash) {
    KeyboardGuideView view;
    view.labelColours.fill(colours::Black);
    // Saved and cleared before the early returns, so the flag lasts for one call whatever the
    // outcome.
    const bool flash = KeyDownFlash;
    KeyDownFlash = false;
    if (CaretPos < 1 || static_cast<std::size_t>(CaretPos) > PracticeLine.size())
        return view;
    const auto c = static_cast<unsigned char>(PracticeLine[static_cast<std::size_t>(CaretPos) - 1]);
    if (c >= table.size())
        return view;

    unsigned char shown = c;
    // A space means no key goes first. With the flash set, the character's own key is shown, in
    // red.
    if (table[c].PrefixKey != ' ' && !flash) {
        shown = table[c].PrefixKey;
        view.fill = colours::Yellow;
    }
    // PrefixKey can itself be 255, which has no entry.
    if (shown >= table.size())
        return view;

    const Znakklav& k = table[shown];
    view.marks.push_back({k.X, k.Y});
    if (k.LeftShift)
        view.marks.push_back({table[0].X, table[0].Y});
    if (k.RightShift)
        view.marks.push_back({table[1].X, table[1].Y});
    if (k.AltGr)
        view.marks.push_back({table[2].X, table[2].Y});
    colourLabels(view.labelColours, k, view.fill);
    return view;
}
