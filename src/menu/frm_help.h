#pragma once

#include "ui/screen.h"

namespace menu {

// The help dialog: one line on how the program is used, and "OK".  Shown
// modal over the menu; "OK" or the close box destroys it.
class FrmHelp : public ui::Screen {
public:
    FrmHelp();

    ui::Label* Label1;
    ui::CommandButton* Command1;

    void Command1_Click();
};

} // namespace menu
