/*
 * Describes the fruit board to WordScreen; unlike the animal boards it sets waitBeforePlay to
 * false, and wordClick passes that on with each picture click.
 */
#include "screens/frm_fruits.h"

namespace screens {
namespace {

const WordScreenDesign kDesign{
    .traits = wordScreenTraits("Fruits", {345, 390}, {"MS Sans Serif", 9.75}),
    .cmdReturn = {8400, 6360, 975, 375},
    .cmdReturnFont = std::nullopt,
    .rows = kFruits,
    .labelHeight = 255,
    .clipPrefix = kFruitClips,
    .options = {.waitBeforePlay = false, .pause = true},
};

} // namespace

FrmFruits::FrmFruits(app::Program& program) : WordScreen(program, kDesign) {}

} // namespace screens
