#pragma once

#include "screens/alphabet_pictures.h"
#include "screens/word_screen.h"

#include <cstdint>
#include <optional>

namespace screens {

// The Alphabet screen: a click on a letter speaks its name and then fills
// the letter card with an example picture and word from the hidden arrays;
// a click on the card, picture or word, speaks the example word of the
// last letter clicked.
class FrmAlphabet : public WordScreen {
public:
    explicit FrmAlphabet(app::Program& program);

    ui::ControlArray<ui::ImageBox>& imgAnimal = pictures_; // the letters
    ui::ImageBox* imgLet;                                   // the card's picture
    ui::Label* lblLet;                                      // the card's word
    ui::ControlArray<ui::ImageBox> imgA;                    // hidden example pictures
    ui::ControlArray<ui::Label> lblA;                       // hidden example words

    // The index of the last letter clicked on this showing; empty until the
    // first letter click.
    std::optional<std::int16_t> lastLetter;

    void imgAnimal_Click(std::int16_t index);
    void imgLet_Click();
    void lblLet_Click();
};

} // namespace screens
