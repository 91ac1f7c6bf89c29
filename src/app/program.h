#pragma once

#include "app/platform.h"
#include "menu/frm_eng1.h"
#include "menu/frm_help.h"
#include "screens/frm_alphabet.h"
#include "screens/frm_animals1.h"
#include "screens/frm_animals2.h"
#include "screens/frm_fruits.h"
#include "screens/frm_numbers.h"
#include "screens/frm_vegetables.h"
#include "ui/screen.h"
#include "welcome/frm_welcome.h"

namespace app {

// The program's screens, each created when it is first shown, and the
// platform they all take their sound, pause and clock from.
class Program {
public:
    explicit Program(Platform& platform);

    Platform& platform;

    ui::ScreenSlot<welcome::FrmWelcome> frmWelcome;
    ui::ScreenSlot<menu::FrmEng1> frmEng1;
    ui::ScreenSlot<menu::FrmHelp> frmHelp;
    ui::ScreenSlot<screens::FrmFruits> frmFruits;
    ui::ScreenSlot<screens::FrmAnimals1> frmAnimals1;
    ui::ScreenSlot<screens::FrmAnimals2> frmAnimals2;
    ui::ScreenSlot<screens::FrmVegetables> frmVegetables;
    ui::ScreenSlot<screens::FrmNumbers> frmNumbers;
    ui::ScreenSlot<screens::FrmAlphabet> frmAlphabet;

    // The first screen of the run.
    void start();

    // The menu's sound device, through which every word screen speaks, or
    // nullptr while the menu does not exist.  Never creates the menu.
    sound::MMControl* sharedSoundDevice() const;
};

} // namespace app
