#pragma once

#include "screens/animals_words.h"
#include "screens/word_screen.h"

namespace screens {

// "More Animals", shown over the first Animals screen; its clip prefix is
// "\anima2", so picture 11 speaks anima211.wav.
class FrmAnimals2 : public WordScreen {
public:
    explicit FrmAnimals2(app::Program& program);

    ui::ControlArray<ui::ImageBox>& imgAnimal = pictures_;
    ui::ControlArray<ui::Label>& lblAnimal = words_;

    void imgAnimal_Click(std::int16_t index) { wordClick(index); }
};

} // namespace screens
