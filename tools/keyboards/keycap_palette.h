#pragma once

#include <array>

// The colours of the keyboard pictures. Key cap faces are flat so that a mark
// drawn on a face sits on one of these colours only; the shipped-data test
// checks exactly that.
namespace keycap_palette {

struct Colour {
    int r, g, b;
};

inline constexpr Colour Case{54, 58, 66};
inline constexpr Colour Text{24, 24, 30};
inline constexpr Colour AltGrText{28, 64, 160};
inline constexpr Colour DeadKeyText{176, 32, 32};
inline constexpr Colour Bump{90, 90, 96};

// Faces by finger, lighter shades of the finger labels under the picture,
// so a key's colour leads the eye to the finger that presses it.
inline constexpr Colour LeftLittle{232, 226, 230};
inline constexpr Colour LeftRing{222, 222, 244};
inline constexpr Colour LeftMiddle{244, 224, 224};
inline constexpr Colour LeftIndex{228, 228, 196};
inline constexpr Colour Thumb{232, 220, 198};
inline constexpr Colour RightThumb{206, 198, 240};
inline constexpr Colour RightIndex{228, 228, 196};
inline constexpr Colour RightMiddle{244, 224, 224};
inline constexpr Colour RightRing{222, 222, 244};
inline constexpr Colour RightLittle{232, 226, 230};
inline constexpr Colour Function{176, 180, 190};

inline constexpr std::array<Colour, 11> Faces = {LeftLittle, LeftRing,    LeftMiddle, LeftIndex,
                                                 Thumb,      RightThumb,  RightIndex, RightMiddle,
                                                 RightRing,  RightLittle, Function};

} // namespace keycap_palette
