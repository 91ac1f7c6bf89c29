/*
 * Builds a small fixed dialog with a line of text and an "OK" button, whose click runs
 * Command1_Click and destroys the dialog.
 */
#include "menu/frm_help.h"

namespace menu {
namespace {

const ui::ScreenTraits kTraits{
    .caption = QStringLiteral("Help"),
    .design = {1140, 1515, 6525, 3255},
    .border = ui::Border::FixedSingle,
    .state = ui::WindowState::Normal,
    .taskBarButton = true,
    .background = QColor(255, 255, 192),
    .font = std::nullopt, // the toolkit's
    .programIcon = false,
};

const ui::LabelLook kTextLook{
    .align = ui::Align::Left,
    .background = QColor(255, 255, 255),
    .text = std::nullopt,
    .font = ui::FontSpec{"MS Sans Serif", 12},
};

} // namespace

// Places are left, top, width, height in twips: the label ends at 600 + 1455 = 2055, which leaves
// 345 above the button.
FrmHelp::FrmHelp()
    : ui::Screen(kTraits),
      Label1(new ui::Label(this, QStringLiteral("Click on the images to hear the pronunciation for the words."),
                           {840, 600, 5055, 1455}, kTextLook)),
      Command1(new ui::CommandButton(this, QStringLiteral("OK"), {2760, 2400, 855, 375}))
{
    Command1->setBackColor(QColor(255, 255, 255));
    Command1->onClick = [this] { Command1_Click(); };
    setTabOrder({Command1});
}

// Keep this call last: no member may be used once the dialog is destroyed.
void FrmHelp::Command1_Click() { ui::destroy(*this); }

} // namespace menu
