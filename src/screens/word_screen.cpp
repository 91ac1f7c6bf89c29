/*
 * Builds a word board from a WordScreenDesign and turns picture clicks into sound. The constructor
 * creates the pictures and labels and sets the click handlers, which a derived screen may replace.
 * A picture click passes through wordClick, which adds the design's clip prefix and options, to
 * speak, which fetches the shared device and runs the playback sequence.
 */
#include "screens/word_screen.h"

#include "app/program.h"
#include "sound/clip_path.h"

#include <algorithm>

namespace screens {

ui::ScreenTraits wordScreenTraits(const char* caption, ui::Point designPlace, ui::FontSpec font)
{
    return {
        .caption = QString::fromUtf8(caption),
        .design = {designPlace.left, designPlace.top, 8895, 6495},
        .border = ui::Border::None,
        .state = ui::WindowState::Maximized,
        .taskBarButton = false,
        .background = QColor(0, 128, 128),
        .font = font,
        .programIcon = false,
    };
}

WordScreen::WordScreen(app::Program& program, const WordScreenDesign& design)
    : ui::Screen(design.traits),
      cmdReturn(new ui::CommandButton(this, QStringLiteral("Return"), design.cmdReturn, design.cmdReturnFont)),
      program_(program),
      design_(design)
{
    // Pictures are added in table order and the click index also picks the clip, so rows must stay
    // in picture order.
    for (const WordRow& row : design.rows) {
        const ui::Rect place{row.pictureAt.left, row.pictureAt.top, 0, 0};
        pictures_.add(this, place, false, ui::loadBitmap(row.bitmap));
    }
    // Labels are numbered apart from the pictures: build them in their own order.
    const ui::LabelLook look = ui::centred();
    // Every label number from 0 to size - 1 must occur in the table, since the search result is
    // dereferenced unchecked. In kVegetables, k = 4 finds the sixth row, "Broccoli".
    for (std::int16_t k = 0; k < static_cast<std::int16_t>(design.rows.size()); ++k) {
        const auto row = std::find_if(design.rows.begin(), design.rows.end(),
                                      [k](const WordRow& r) { return r.label == k; });
        words_.add(this, QString::fromUtf8(row->word),
                   ui::Rect{row->labelAt.left, row->labelAt.top, row->labelWidth, design.labelHeight}, look);
    }
    pictures_.onClick = [this](std::int16_t index) { wordClick(index); };
    cmdReturn->onClick = [this] { cmdReturn_Click(); };
    setTabOrder({cmdReturn});
}

void WordScreen::Form_Resize() { ui::cornerLayout(*this, *cmdReturn); }

void WordScreen::cmdReturn_Click() { ui::destroy(*this); }

void WordScreen::wordClick(std::int16_t index, const std::function<void()>& afterPlay)
{
    speak(design_.clipPrefix, index, design_.options, afterPlay);
}

void WordScreen::speak(const char* clipPrefix, std::optional<std::int16_t> index, sound::PlaybackOptions options,
                       const std::function<void()>& afterPlay)
{
    // The menu's device, if the menu is still there; a word screen never
    // builds it again.
    sound::MMControl* device = program_.sharedSoundDevice();
    // Without a device the whole sequence is skipped, afterPlay included, so callers must not
    // depend on that callback running.
    if (!device)
        return;
    const app::Platform& platform = program_.platform;
    sound::playbackSequence(*device, sound::clipPath(platform.programDir, clipPrefix, index), options,
                            platform.pause, afterPlay);
}

} // namespace screens
