#pragma once

// Every clip the program can ask for, with what a clip set that matches the
// screens speaks in it, taken from the screens' own tables.

#include "menu/categories.h"
#include "screens/alphabet_pictures.h"
#include "screens/animals_words.h"
#include "screens/frm_fruits.h"
#include "screens/numbers_words.h"
#include "screens/vegetables_words.h"
#include "sound/clip_path.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace clips {

struct Clip {
    const char* prefix;                 // as the screen gives it, backslash first
    std::optional<std::int16_t> index;  // none for the intro clip
    std::string text;                   // the words spoken; empty for the intro tune

    // The file's name, by the program's own clip path rule.
    std::string fileName() const { return sound::clipPath("", prefix, index).substr(1); }
};

// The prefixes of the word screens, each with its table: the clip of
// picture i speaks the word written beneath picture i.
struct WordClips {
    const char* prefix;
    std::span<const screens::WordRow> rows;
};

inline constexpr WordClips kWordClips[] = {
    {screens::kFruitClips, screens::kFruits},         {screens::kAnimals1Clips, screens::kAnimals1},
    {screens::kAnimals2Clips, screens::kAnimals2},   {screens::kVegetableClips, screens::kVegetables},
    {screens::kNumberClips, screens::kNumbers},
};

inline constexpr const char* kIntroClip = "\\moz21";

inline std::vector<Clip> clipSet()
{
    std::vector<Clip> out;
    for (const menu::Category& category : menu::kCategories)
        out.push_back({menu::kCategoryClips, category.k, category.caption});
    for (const WordClips& screen : kWordClips)
        for (const screens::WordRow& row : screen.rows)
            out.push_back({screen.prefix, row.picture, row.word});
    for (const screens::LetterPicture& letter : screens::kLetters)
        out.push_back({screens::kLetterClips, letter.k, std::string(1, letter.letter)});
    for (const screens::AlphabetExample& example : screens::kExamples)
        out.push_back({screens::kExampleClips, example.k, example.word});
    out.push_back({kIntroClip, std::nullopt, ""});
    return out;
}

} // namespace clips
