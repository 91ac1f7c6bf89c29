#include "app/program.h"

namespace app {

Program::Program(Platform& platform)
    : platform(platform),
      frmWelcome([this] { return new welcome::FrmWelcome(*this); }),
      frmEng1([this] { return new menu::FrmEng1(*this); }),
      frmFruits([this] { return new screens::FrmFruits(*this); })
{
}

void Program::start() { frmWelcome.showModeless(); }

} // namespace app
