/*
 * Builds the opening screen, starts its clip at load, and on every timer tick moves two pictures
 * and swaps their frames. The tick takes its positions from tickMove, which rests on the rounding
 * and remainder functions, and reads the seconds clock against the time noted by Form_Load. The
 * tick and the two buttons share one sound device, and each closes it before leaving for the menu
 * or ending the run. Once switch1 is 1, the tick no longer hands over by itself.
 */
#include "welcome/frm_welcome.h"

#include "app/program.h"
#include "welcome/welcome_pictures.h"

#include <cmath>
#include <limits>

namespace welcome {
namespace {

const ui::ScreenTraits kTraits{
    .caption = QStringLiteral("English as a Second Language"),
    .design = {1140, 1515, 8190, 5235},
    .border = ui::Border::None,
    .state = ui::WindowState::Maximized,
    .taskBarButton = false,
    .background = QColor(255, 255, 255),
    .font = ui::FontSpec{"MS Sans Serif", 13.5},
    .programIcon = true,
};

const ui::LabelLook kGreetingLook{
    .align = ui::Align::Centre,
    .background = QColor(255, 255, 255),
    .text = QColor(0, 0, 255),
    .font = ui::FontSpec{"Arial Black", 30, false, true},
};

const ui::FontSpec kButtonFont{"MS Sans Serif", 8.25};

// Five ticks a second at 30 twips each come to 150 twips, or 10 pixels, a second.
constexpr int kTimerMs = 200;
constexpr double kStep = 30;                // twips to the right at every tick
constexpr double kVerticalStep = 0;         // the tops stay
constexpr std::int16_t kHandOverAfter = 37; // seconds after the load

ui::ImageBox* makePicture(QWidget* screen, const WelcomePicture& picture)
{
    auto* box = new ui::ImageBox(screen, picture.box, picture.stretched, ui::loadBitmap(picture.bitmap));
    // The hidden boxes still hold their bitmaps, which is all the tick needs from them.
    box->setVisible(picture.shown);
    return box;
}

// The remainder of a rounded dividend by a rounded divisor; the coordinate
// as it stands where there is nothing to divide by.
double wrapped(double dividend, double divisor, double current)
{
    // With an inner width of 12000, a left of 11970 gives the dividend 12000 and so 0; the next
    // tick gives 30.
    const std::optional<std::int32_t> r = remainderOf(roundHalfEven(dividend), roundHalfEven(divisor));
    return r ? static_cast<double>(*r) : current;
}

} // namespace

std::int32_t roundHalfEven(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // The fraction is measured up from the floor, so negatives need no case of their own: -2.5 has
    // floor -3, which is odd, and goes up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    // The range is tested before the cast, since converting a double outside 32 bits is undefined.
    // Infinities end here too.
    if (whole <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

std::optional<std::int32_t> remainderOf(std::int32_t dividend, std::int32_t divisor)
{
    if (divisor == 0)
        return std::nullopt;
    if (divisor == -1)
        return 0; // the one quotient that does not fit 32 bits
    return dividend % divisor; // C++ truncates toward zero
}

TickMove tickMove(double left, double top, double innerWidth, double innerHeight)
{
    // Adding one inner height keeps the dividend positive for a top slightly above the screen. At
    // height 12000 a top of 3840 gives 15840 and stays 3840; at height 3000 it becomes 840.
    const double newTop = wrapped(top - kVerticalStep + innerHeight, innerHeight, top);
    const double newLeft = wrapped(left + kStep, innerWidth, left);
    return {static_cast<float>(newLeft), roundHalfEven(newTop)};
}

// The program is held by reference and must outlive the screen. No sound starts here; that waits
// for Form_Load, which the slot calls after construction.
FrmWelcome::FrmWelcome(app::Program& program)
    : ui::Screen(kTraits),
      // Built back to front: the greeting's box lies under the top of the
      // statue's, and the flag's box within the statue's.
      Label1(new ui::Label(this, QStringLiteral("Welcome to Zevizov Udezivuvor Aruduruz"), {2280, 240, 5775, 3855},
                           kGreetingLook)),
      imgLib(makePicture(this, kImgLib)),
      imgFlag(makePicture(this, kImgFlag)),
      imgLib1(makePicture(this, kImgLib1)),
      imgLib2(makePicture(this, kImgLib2)),
      imgFlag1(makePicture(this, kImgFlag1)),
      imgFlag2(makePicture(this, kImgFlag2)),
      cmdExit(new ui::CommandButton(this, QStringLiteral("Exit"), {120, 240, 975, 360}, kButtonFont)),
      cmdContinue(new ui::CommandButton(this, QStringLiteral("Continue"), {8640, 240, 855, 360}, kButtonFont)),
      Timer1(new ui::Timer(this, kTimerMs)),
      MMControl1(program.platform.sound),
      program_(program)
{
    cmdExit->onClick = [this] { cmdExit_Click(); };
    cmdContinue->onClick = [this] { cmdContinue_Click(); };
    Timer1->onTimer = [this] { Timer1_Timer(); };
    setTabOrder({cmdExit, cmdContinue});
}

double FrmWelcome::innerWidth() const { return ui::toTwips(width()); }
double FrmWelcome::innerHeight() const { return ui::toTwips(height()); }

void FrmWelcome::Form_Load()
{
    MMControl1.setNotify(false);
    MMControl1.setWait(true);
    MMControl1.setShareable(false);
    MMControl1.setDeviceType("WaveAudio");
    // The name's backslash stands for the directory separator.
    MMControl1.setFileName(program_.platform.programDir + "/moz21.wav");
    MMControl1.setCommand("Open"); // waited: it spends the Wait above
    MMControl1.setCommand("Prev");
    MMControl1.setCommand("Play"); // the intro sounds on while the screen works
    // Read after the Play command, so the time spent opening the clip does not count toward the 37
    // seconds.
    startTime = program_.platform.clock.seconds();
    switch1 = 0;
}

void FrmWelcome::cmdContinue_Click()
{
    MMControl1.setCommand("Close");
    // Set before the menu shows, so that later ticks leave it alone.
    switch1 = 1;
    program_.frmEng1.showModeless();
}

void FrmWelcome::cmdExit_Click()
{
    MMControl1.setCommand("Close");
    // The object outlives this call, so the handler can still return; endProgram then closes the
    // screens that remain.
    ui::destroy(*this);
    ui::endProgram();
}

void FrmWelcome::Timer1_Timer()
{
    // The inner size is read afresh at each tick. Each picture wraps by its own left edge, so one
    // can be back at the left while the other is still at the right.
    for (ui::ImageBox* moving : {imgLib, imgFlag}) {
        const TickMove to = tickMove(moving->left(), moving->top(), innerWidth(), innerHeight());
        moving->moveTo(to.left, to.top);
    }

    // The first tick puts up frame 2. The statue already shows it, so only the flag changes then.
    if (frameToggle != 0) {
        imgLib->setPicture(imgLib1->picture());
        imgFlag->setPicture(imgFlag1->picture());
    } else {
        imgLib->setPicture(imgLib2->picture());
        imgFlag->setPicture(imgFlag2->picture());
    }
    // The complement alternates between 0 and -1.
    frameToggle = static_cast<std::int16_t>(~frameToggle);

    const float now = program_.platform.clock.seconds();
    const float handOverAt = startTime + kHandOverAfter; // single precision
    // The comparison is strict: a load at 100 seconds hands over at the first tick that reads more
    // than 137.
    if (switch1 == 0 && now > handOverAt) {
        switch1 = 1;
        MMControl1.setCommand("Close");
        program_.frmEng1.showModeless();
    }
}

} // namespace welcome
