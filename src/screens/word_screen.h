#pragma once

#include "sound/playback.h"
#include "ui/bitmap.h"
#include "ui/screen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace app {
class Program;
}

namespace screens {

// One picture of a word screen and the word label that stands beneath it.
// The picture's index chooses the clip; the label's index is its own.
struct WordRow {
    std::int16_t picture;
    ui::Point pictureAt;
    ui::Bitmap bitmap; // the box is its size at 15 twips per pixel
    std::int16_t label;
    const char* word;
    ui::Point labelAt;
    double labelWidth;
};

struct WordScreenDesign {
    ui::ScreenTraits traits;
    ui::Rect cmdReturn;
    std::optional<ui::FontSpec> cmdReturnFont; // else the screen's
    std::span<const WordRow> rows;             // in picture index order; none where
                                               // the screen lays out its own pictures
    double labelHeight;
    const char* clipPrefix;
    sound::PlaybackOptions options;
};

// The traits all word screens share: maximized without border, teal, no
// task bar button and no icon.
ui::ScreenTraits wordScreenTraits(const char* caption, ui::Point designPlace, ui::FontSpec font);

// A board of pictures with their words beneath; a picture's Click speaks its
// word through the menu's sound device, "Return" goes back to the screen
// beneath.
class WordScreen : public ui::Screen {
public:
    ui::CommandButton* cmdReturn;

    void Form_Resize() override;
    void cmdReturn_Click();

protected:
    WordScreen(app::Program& program, const WordScreenDesign& design);

    // The Click of the picture array: the playback sequence of this
    // screen's clip prefix and options for the clicked index; afterPlay runs
    // once "Play" has returned, before the pause.
    void wordClick(std::int16_t index, const std::function<void()>& afterPlay = {});
    // The same through the menu's device for another clip prefix and options.
    void speak(const char* clipPrefix, std::optional<std::int16_t> index, sound::PlaybackOptions options,
               const std::function<void()>& afterPlay = {});

    ui::ControlArray<ui::ImageBox> pictures_;
    ui::ControlArray<ui::Label> words_;
    app::Program& program_;

private:
    const WordScreenDesign& design_;
};

} // namespace screens
