#pragma once

#include "app/platform.h"
#include "menu/frm_eng1.h"
#include "screens/frm_fruits.h"
#include "ui/screen.h"

namespace app {

// The program's screens, each created when it is first shown, and the
// platform they all take their sound, pause and clock from.
class Program {
public:
    explicit Program(Platform& platform);

    Platform& platform;

    ui::ScreenSlot<menu::FrmEng1> frmEng1;
    ui::ScreenSlot<screens::FrmFruits> frmFruits;

    // The first screen of the run.
    void start();

    // The menu's sound device, through which every word screen speaks, or
    // nullptr while the menu does not exist.  Never creates the menu.
    sound::MMControl* sharedSoundDevice() const;
};

} // namespace app
