#pragma once

#include "screens/vegetables_words.h"
#include "screens/word_screen.h"

namespace screens {

// The Vegetables screen: each word is heard whole, then the pause follows.
// Its arrays carry the names of the animal screens.
class FrmVegetables : public WordScreen {
public:
    explicit FrmVegetables(app::Program& program);

    ui::ControlArray<ui::ImageBox>& imgAnimal = pictures_;
    ui::ControlArray<ui::Label>& lblAnimal = words_;

    void imgAnimal_Click(std::int16_t index) { wordClick(index); }
};

} // namespace screens
