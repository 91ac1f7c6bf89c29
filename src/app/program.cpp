#include "app/program.h"

namespace app {

Program::Program(Platform& platform)
    : platform(platform),
      frmEng1([this] { return new menu::FrmEng1(*this); }),
      frmFruits([this] { return new screens::FrmFruits(*this); }),
      frmAlphabet([this] { return new screens::FrmAlphabet(*this); })
{
}

void Program::start() { frmEng1.showModeless(); }

} // namespace app
