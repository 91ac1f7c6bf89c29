/*
 * Shows the menu: category pictures and captions built from kCategories, a title, and buttons for
 * help and exit. A click on a picture goes to imgClass_Click, which runs the category's clip on
 * MMControl1 and then shows the matching screen through its slot in Program. The title's place
 * depends on the outer width, so menuLayout runs at load and again on resize.
 */
#include "menu/frm_eng1.h"

#include "app/program.h"
#include "menu/categories.h"
#include "sound/clip_path.h"
#include "sound/playback.h"

namespace menu {
namespace {

const ui::ScreenTraits kTraits{
    .caption = QStringLiteral("English Words"),
    .design = {1140, 1515, 8430, 4140},
    .border = ui::Border::None,
    .state = ui::WindowState::Maximized,
    .taskBarButton = false,
    .background = QColor(0, 128, 128),
    .font = ui::FontSpec{"MS Sans Serif", 9.75},
    .programIcon = true,
};

const ui::LabelLook kTitleLook{
    .align = ui::Align::Centre,
    .background = QColor(255, 255, 192),
    .text = std::nullopt,
    .font = ui::FontSpec{"MS Sans Serif", 12, true},
};

const ui::LabelLook kCaptionLook = ui::centred();

constexpr sound::PlaybackOptions kCategoryClick{.waitBeforePlay = true, .pause = false};

} // namespace

FrmEng1::FrmEng1(app::Program& program)
    : ui::Screen(kTraits),
      cmdHelp(new ui::CommandButton(this, QStringLiteral("Help"), {480, 120, 975, 375})),
      cmdExit(new ui::CommandButton(this, QStringLiteral("Exit"), {8040, 6240, 855, 375},
                                    ui::FontSpec{"MS Sans Serif", 8.25})),
      lblTitle(new ui::Label(this, QStringLiteral("English Vocabulary"), {2760, 120, 4095, 375}, kTitleLook)),
      MMControl1(program.platform.sound),
      program_(program)
{
    // The add calls are not given k, so the table's rows must stay in the order of k for a click's
    // index to pick the right clip and screen.
    for (const Category& category : kCategories) {
        auto& picture = imgClass.add(this, category.picture, category.stretched, ui::loadBitmap(category.bitmap));
        auto& caption = lblClass.add(this, QString::fromUtf8(category.caption), category.label, kCaptionLook);
        picture.setVisible(category.shown);
        caption.setVisible(category.shown);
    }
    imgClass.onClick = [this](std::int16_t index) { imgClass_Click(index); };
    cmdHelp->onClick = [this] { cmdHelp_Click(); };
    cmdExit->onClick = [this] { cmdExit_Click(); };
    setTabOrder({cmdExit, cmdHelp});
}

void FrmEng1::Form_Load()
{
    // Program::sharedSoundDevice hands out this same control, so these settings also apply to what
    // is played through it from elsewhere, until changed there.
    MMControl1.setNotify(false);
    MMControl1.setWait(true);
    MMControl1.setShareable(false);
    MMControl1.setDeviceType("WaveAudio");
    menuLayout();
}

void FrmEng1::Form_Resize() { menuLayout(); }

void FrmEng1::menuLayout()
{
    ui::cornerLayout(*this, *cmdExit);
    // Centres the title, then shifts it 60 left: with an outer width of 12095 and a title 4095
    // wide, its left edge lands at 3940.
    lblTitle->setLeft(outerWidth() / 2 - lblTitle->width() / 2 - 60);
    lblTitle->setTop(60);
}

void FrmEng1::imgClass_Click(std::int16_t index)
{
    const app::Platform& platform = program_.platform;
    // The next screen is shown only after this call returns. An index without a case below still
    // gets its clip sequence.
    sound::playbackSequence(MMControl1, sound::clipPath(platform.programDir, kCategoryClips, index), kCategoryClick,
                            platform.pause);
    switch (index) {
    case 0:
        program_.frmFruits.showModeless();
        break;
    case 1:
        program_.frmAnimals1.showModeless();
        break;
    case 2:
        program_.frmVegetables.showModeless();
        break;
    case 4:
        program_.frmAlphabet.showModeless();
        break;
    case 6:
        program_.frmNumbers.showModeless();
        break;
    default:
        break; // the hidden categories have no screen
    }
}

// Returns once the dialog is gone.
void FrmEng1::cmdHelp_Click() { program_.frmHelp.showModal(); }

void FrmEng1::cmdExit_Click()
{
    // Destroying the menu does not end the run by itself, since main turns off quitting on the
    // last closed window.
    ui::destroy(*this);
    ui::endProgram();
}

} // namespace menu
