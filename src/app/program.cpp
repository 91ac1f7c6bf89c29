#include "app/program.h"

namespace app {

Program::Program(Platform& platform)
    : platform(platform),
      frmEng1([this] { return new menu::FrmEng1(*this); }),
      frmHelp([] { return new menu::FrmHelp; }),
      frmFruits([this] { return new screens::FrmFruits(*this); })
{
}

void Program::start() { frmEng1.showModeless(); }

} // namespace app
