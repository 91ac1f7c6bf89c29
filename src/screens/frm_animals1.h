#pragma once

#include "screens/animals_words.h"
#include "screens/word_screen.h"

namespace screens {

// The first Animals screen; "More Animals" leads on to the second, which
// lies over this one until its own "Return".
class FrmAnimals1 : public WordScreen {
public:
    explicit FrmAnimals1(app::Program& program);

    ui::ControlArray<ui::ImageBox>& imgAnimal = pictures_;
    ui::ControlArray<ui::Label>& lblAnimal = words_;
    ui::CommandButton* cmdMore;

    void imgAnimal_Click(std::int16_t index) { wordClick(index); }
    void cmdMore_Click();
};

} // namespace screens
