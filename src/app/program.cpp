/*
 * Wires the screens together: each slot gets a factory, and all but the help screen's pass this
 * Program on, so that a screen can reach the platform and the other slots.
 */
#include "app/program.h"

namespace app {

Program::Program(Platform& platform)
    : platform(platform),
      frmWelcome([this] { return new welcome::FrmWelcome(*this); }),
      frmEng1([this] { return new menu::FrmEng1(*this); }),
      frmHelp([] { return new menu::FrmHelp; }),
      frmFruits([this] { return new screens::FrmFruits(*this); }),
      frmAnimals1([this] { return new screens::FrmAnimals1(*this); }),
      frmAnimals2([this] { return new screens::FrmAnimals2(*this); }),
      frmVegetables([this] { return new screens::FrmVegetables(*this); }),
      frmNumbers([this] { return new screens::FrmNumbers(*this); }),
      frmAlphabet([this] { return new screens::FrmAlphabet(*this); })
{
}

void Program::start() { frmWelcome.showModeless(); }

sound::MMControl* Program::sharedSoundDevice() const
{
    // The pointer returned leads into the menu object, so it must not outlive that screen.
    menu::FrmEng1* menu = frmEng1.get();
    return menu ? &menu->MMControl1 : nullptr;
}

} // namespace app
