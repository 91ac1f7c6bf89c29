#pragma once

#include "screens/numbers_words.h"
#include "screens/word_screen.h"

namespace screens {

// The Numbers screen, zero to twenty and the tens to one hundred: each word
// is heard whole, then the pause follows.
class FrmNumbers : public WordScreen {
public:
    explicit FrmNumbers(app::Program& program);

    ui::ControlArray<ui::ImageBox>& imgAnimal = pictures_;
    ui::ControlArray<ui::Label>& Label1 = words_;

    void imgAnimal_Click(std::int16_t index) { wordClick(index); }
};

} // namespace screens
