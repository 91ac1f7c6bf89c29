/*
 * Describes the first animal board to WordScreen, which handles its pictures and "Return", and
 * adds a button that opens the second board over it.
 */
#include "screens/frm_animals1.h"

#include "app/program.h"

namespace screens {
namespace {

const WordScreenDesign kDesign{
    .traits = wordScreenTraits("Animals", {345, 390}, {"MS Sans Serif", 9.75}),
    .cmdReturn = {8400, 6360, 975, 375},
    .cmdReturnFont = std::nullopt,
    .rows = kAnimals1,
    .labelHeight = 255,
    .clipPrefix = kAnimals1Clips,
    .options = {.waitBeforePlay = true, .pause = true},
};

} // namespace

FrmAnimals1::FrmAnimals1(app::Program& program)
    : WordScreen(program, kDesign),
      cmdMore(new ui::CommandButton(this, QStringLiteral("More Animals"), {3600, 6240, 2295, 375}))
{
    cmdMore->onClick = [this] { cmdMore_Click(); };
    // Replaces the order set by the base constructor, which could list only cmdReturn because
    // cmdMore did not exist yet.
    setTabOrder({cmdReturn, cmdMore});
}

// This screen stays as it is beneath the new one.
void FrmAnimals1::cmdMore_Click() { program_.frmAnimals2.showModeless(); }

} // namespace screens
