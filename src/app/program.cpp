#include "app/program.h"

namespace app {

Program::Program(Platform& platform)
    : platform(platform),
      frmEng1([this] { return new menu::FrmEng1(*this); }),
      frmFruits([this] { return new screens::FrmFruits(*this); })
{
}

void Program::start() { frmEng1.showModeless(); }

sound::MMControl* Program::sharedSoundDevice() const
{
    menu::FrmEng1* menu = frmEng1.get();
    return menu ? &menu->MMControl1 : nullptr;
}

} // namespace app
