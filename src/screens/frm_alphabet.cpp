/*
 * Shows the letters in the picture array inherited from WordScreen and keeps a hidden picture and
 * word for each as the stock for one visible card. A letter click records its index and goes
 * through wordClick, whose callback copies the entries of that index into the card. A card click
 * speaks the example clip of the recorded index. Letters, pictures and words share one index, so
 * kLetters and kExamples must keep the same order.
 */
#include "screens/frm_alphabet.h"

namespace screens {
namespace {

// With no rows the base constructor adds neither pictures nor words, so the letters added below
// start at index 0.
const WordScreenDesign kDesign{
    .traits = wordScreenTraits("Alphabet", {360, 465}, {"MS Sans Serif", 12, true}),
    .cmdReturn = {8280, 6360, 855, 375},
    .cmdReturnFont = ui::FontSpec{"MS Sans Serif", 9.75},
    .rows = {}, // the letters are laid out on their own grid, with no words beneath
    .labelHeight = 0,
    .clipPrefix = kLetterClips,
    .options = {.waitBeforePlay = true, .pause = true},
};

constexpr sound::PlaybackOptions kCardClick{.waitBeforePlay = false, .pause = true};

const ui::LabelLook kCardWordLook{
    .align = ui::Align::Centre,
    .background = QColor(255, 255, 255),
    .text = std::nullopt,
    .font = std::nullopt, // the screen's
};

const ui::LabelLook kExampleWordLook{
    .align = ui::Align::Left,
    .background = std::nullopt,
    .text = std::nullopt,
    .font = ui::FontSpec{"MS Sans Serif", 9.75},
};

} // namespace

FrmAlphabet::FrmAlphabet(app::Program& program) : WordScreen(program, kDesign)
{
    for (const LetterPicture& letter : kLetters)
        imgAnimal.add(this, ui::Rect{letter.at.left, letter.at.top, 0, 0}, false, ui::loadBitmap(letter.bitmap));

    imgLet = new ui::ImageBox(this, kLetterCardPicture, false);
    lblLet = new ui::Label(this, QString(), kLetterCardWord, kCardWordLook);
    // Hidden until the first letter fills the card; otherwise an empty white box would show.
    lblLet->setVisible(false);

    for (const AlphabetExample& example : kExamples) {
        auto& picture = imgA.add(this, ui::Rect{example.pictureAt.left, example.pictureAt.top, 0, 0}, false,
                                 ui::loadBitmap(example.bitmap));
        picture.setVisible(false);
    }
    for (const AlphabetExample& example : kExamples) {
        auto& word = lblA.add(this, QString::fromUtf8(example.word),
                              ui::Rect{example.labelAt.left, example.labelAt.top, kExampleLabelWidth,
                                       kExampleLabelHeight},
                              kExampleWordLook);
        word.setVisible(false);
    }

    // imgAnimal is pictures_ under another name, so this replaces the handler set by the base
    // constructor, which would speak without filling the card.
    imgAnimal.onClick = [this](std::int16_t index) { imgAnimal_Click(index); };
    imgLet->onClick = [this] { imgLet_Click(); };
    lblLet->onClick = [this] { lblLet_Click(); };
}

void FrmAlphabet::imgAnimal_Click(std::int16_t index)
{
    // Set before wordClick because the callback dereferences it. Without a sound device the
    // callback does not run, and the card keeps its old content although lastLetter has changed.
    lastLetter = index;
    // The letter's name is heard whole; the card is filled before the pause.
    wordClick(index, [this] {
        imgLet->setPicture(imgA[*lastLetter].picture());
        lblLet->setVisible(true);
        lblLet->setCaption(lblA[*lastLetter].caption());
    });
}

void FrmAlphabet::imgLet_Click()
{
    speak(kExampleClips, lastLetter, kCardClick);
}

void FrmAlphabet::lblLet_Click() { imgLet_Click(); }

} // namespace screens
