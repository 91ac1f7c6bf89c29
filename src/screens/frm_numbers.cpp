/*
 * Describes the number board to WordScreen; clips follow the picture index, not the number shown,
 * so the numeral 1, picture 0, speaks numb0.wav.
 */
#include "screens/frm_numbers.h"

namespace screens {
namespace {

const WordScreenDesign kDesign{
    .traits = wordScreenTraits("Numbers", {345, 390}, {"MS Sans Serif", 9.75}),
    .cmdReturn = {8400, 6360, 975, 375},
    .cmdReturnFont = std::nullopt,
    .rows = kNumbers,
    .labelHeight = 255,
    .clipPrefix = kNumberClips,
    .options = {.waitBeforePlay = true, .pause = true},
};

} // namespace

FrmNumbers::FrmNumbers(app::Program& program) : WordScreen(program, kDesign) {}

} // namespace screens
