/*
 * Describes the second animal board to WordScreen, whose constructor builds the pictures, labels
 * and "Return" and connects their clicks, so the constructor here adds nothing.
 */
#include "screens/frm_animals2.h"

namespace screens {
namespace {

const WordScreenDesign kDesign{
    .traits = wordScreenTraits("More Animals", {345, 390}, {"MS Sans Serif", 9.75}),
    .cmdReturn = {8400, 6360, 975, 375},
    .cmdReturnFont = std::nullopt,
    .rows = kAnimals2,
    .labelHeight = 255,
    .clipPrefix = kAnimals2Clips,
    .options = {.waitBeforePlay = true, .pause = true},
};

} // namespace

FrmAnimals2::FrmAnimals2(app::Program& program) : WordScreen(program, kDesign) {}

} // namespace screens
