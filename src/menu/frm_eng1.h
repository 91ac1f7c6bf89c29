#pragma once

#include "sound/mm_control.h"
#include "ui/screen.h"

#include <cstdint>

namespace app {
class Program;
}

namespace menu {

// The main menu: the categories as pictures with their names beneath,
// "Help" and "Exit".  It owns the shared sound device through which it and
// every word screen speak.
class FrmEng1 : public ui::Screen {
public:
    explicit FrmEng1(app::Program& program);

    ui::CommandButton* cmdHelp;
    ui::CommandButton* cmdExit;
    ui::Label* lblTitle;
    ui::ControlArray<ui::ImageBox> imgClass;
    ui::ControlArray<ui::Label> lblClass;
    sound::MMControl MMControl1; // the shared sound device

    void Form_Load() override;
    void Form_Resize() override;
    void imgClass_Click(std::int16_t index);
    void cmdHelp_Click();
    void cmdExit_Click();

private:
    void menuLayout();

    app::Program& program_;
};

} // namespace menu
