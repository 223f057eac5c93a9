#pragma once
// How a filled cell stands out from an empty one. An empty cell shows the
// board's paper, a light neutral; a filled cell in the colour view shows its
// picture's colour, unless that colour (laid over the paper, with its alpha) is
// too close to the paper to tell apart, as white milk or a pale egg would be:
// then it is drawn shaded, the same hue made darker until it stands at
// MIN_FILL_CONTRAST from the paper. Contrast is the ratio of relative
// luminances (sRGB), (lighter + 0.05) / (darker + 0.05), as for text.

#include "engine/Color.h"

namespace game {

class CellContrast {
public:
    // The paper of an empty cell.
    static constexpr engine::Color EMPTY_CELL_COLOR = engine::Color::FromBytes(250, 248, 245);
    static constexpr double MIN_FILL_CONTRAST = 1.5;

    // Relative luminance of an opaque colour, 0 (black) to 1 (white).
    [[nodiscard]] static double Luminance(engine::Color c);
    // The contrast ratio of two opaque colours, 1 to 21.
    [[nodiscard]] static double Ratio(engine::Color a, engine::Color b);
    // `top` laid over the opaque `bottom` by its alpha; opaque.
    [[nodiscard]] static engine::Color Over(engine::Color top, engine::Color bottom);
    // What a filled cell of this picture colour is drawn with over the paper:
    // the colour itself where it stands out enough, else its opaque shaded form.
    [[nodiscard]] static engine::Color DrawnFill(engine::Color fill, engine::Color paper = EMPTY_CELL_COLOR);
};

}  // namespace game
