#pragma once

#include "sound/mm_control.h"
#include "ui/screen.h"

#include <cstdint>
#include <optional>

namespace app {
class Program;
}

namespace welcome {

// The arithmetic of one tick's move.  A number becomes a 32-bit whole
// number by rounding to the nearest, a half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4); values beyond 32 bits stop at its ends.
std::int32_t roundHalfEven(double value);
// The remainder of integer division truncated toward zero: it has the
// dividend's sign (-70 by 900 is -70, 930 by 900 is 30).  There is none by
// 0 (a screen with no inner area).
std::optional<std::int32_t> remainderOf(std::int32_t dividend, std::int32_t divisor);

// Where a moving picture goes at a tick: 30 twips to the right, its left
// wrapping at the inner width; its top kept, only brought back into the
// inner height.  The left is single precision, the top a 32-bit integer,
// both whole.  Along a side whose rounded inner size is 0 the picture keeps
// the place it has.
struct TickMove {
    float left;
    std::int32_t top;
};
TickMove tickMove(double left, double top, double innerWidth, double innerHeight);

// The first screen of the run: the greeting, the intro clip on a sound
// device of its own, a statue and a flag that move across the screen and
// change pose every 200 ms.  "Continue", or the first tick after 37 seconds,
// shows the menu over it; the screen stays beneath the menu, ticking, to the
// end of the run.  "Exit" ends the program.
class FrmWelcome : public ui::Screen {
public:
    explicit FrmWelcome(app::Program& program);

    ui::Label* Label1;     // the greeting
    ui::ImageBox* imgLib;  // moving: the statue
    ui::ImageBox* imgFlag; // moving: the flag, in front of the statue
    ui::ImageBox* imgLib1; // hidden frames the moving pictures take turns with
    ui::ImageBox* imgLib2;
    ui::ImageBox* imgFlag1;
    ui::ImageBox* imgFlag2;
    ui::CommandButton* cmdExit;
    ui::CommandButton* cmdContinue;
    ui::Timer* Timer1;
    sound::MMControl MMControl1; // the welcome sound device, the intro clip's alone

    // 0 until the menu has been shown from here, then 1.
    std::int16_t switch1 = 0;

    void Form_Load() override;
    void cmdContinue_Click();
    void cmdExit_Click();
    void Timer1_Timer();

    // The inner area in twips.
    double innerWidth() const;
    double innerHeight() const;

private:
    app::Program& program_;
    float startTime = 0;          // the seconds clock at the end of the load
    std::int16_t frameToggle = 0; // the tick's own: 0 puts frame 2 next, else frame 1
};

} // namespace welcome
