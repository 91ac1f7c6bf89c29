/*
 * Describes the vegetable board to WordScreen; clips follow the picture index, so Eggplant speaks
 * veg4.wav although its word is label 14.
 */
#include "screens/frm_vegetables.h"

namespace screens {
namespace {

const WordScreenDesign kDesign{
    .traits = wordScreenTraits("Vegetables", {345, 390}, {"MS Sans Serif", 9.75}),
    .cmdReturn = {8400, 6360, 975, 375},
    .cmdReturnFont = std::nullopt,
    .rows = kVegetables,
    .labelHeight = 255,
    .clipPrefix = kVegetableClips,
    .options = {.waitBeforePlay = true, .pause = true},
};

} // namespace

FrmVegetables::FrmVegetables(app::Program& program) : WordScreen(program, kDesign) {}

} // namespace screens
