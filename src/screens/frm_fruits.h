#pragma once

#include "screens/word_screen.h"

#include <array>

namespace screens {

// The clip of picture i: fruit<i>.wav.
inline constexpr const char* kFruitClips = "\\fruit";

// clang-format off
inline constexpr std::array<WordRow, 11> kFruits{{
//   picture  left, top     bitmap                              label  word          label left, top  width
    { 0, { 360,  240}, {"fruits/apple.bmp",       83,  88, 8},  0, "Apple",      { 360, 1560}, 1215},
    { 1, {1920,  480}, {"fruits/banana.bmp",     105,  70, 8},  1, "Banana",     {1920, 1560}, 1575},
    { 2, {3960,  360}, {"fruits/blueberry.bmp",   85,  84, 8},  2, "Blueberry",  {3960, 1560}, 1335},
    { 3, {6000,  600}, {"fruits/cherry.bmp",      45,  64, 8},  3, "Cherry",     {5640, 1560}, 1335},
    { 4, {7200,  240}, {"fruits/grape.bmp",       83,  84, 8},  4, "Grape",      {7200, 1560}, 1335},
    { 5, { 240, 2520}, {"fruits/lemon.bmp",       89,  75, 8},  5, "Lemon",      { 240, 3600}, 1335},
    { 6, {1920, 2160}, {"fruits/orange.bmp",     115,  99, 8},  6, "Orange",     {2160, 3600}, 1335},
    { 7, {4080, 2040}, {"fruits/pear.bmp",        60, 100, 8},  7, "Pear",       {3960, 3600}, 1335},
    { 8, {6000, 2280}, {"fruits/pineapple.bmp",   42,  86, 8},  8, "Pineapple",  {5640, 3600}, 1335},
    { 9, {7200, 2280}, {"fruits/strawberry.bmp",  88,  87, 8},  9, "Strawberry", {7200, 3600}, 1335},
    {10, { 360, 4560}, {"fruits/watermelon.bmp",  80,  63, 8}, 10, "Watermelon", { 240, 5520}, 1335},
}};
// clang-format on

// The Fruits screen: its clips sound during the pause and are cut by the
// "Close" after it.
class FrmFruits : public WordScreen {
public:
    explicit FrmFruits(app::Program& program);

    ui::ControlArray<ui::ImageBox>& imgFruit = pictures_;
    ui::ControlArray<ui::Label>& lblFruit = words_;

    void imgFruit_Click(std::int16_t index) { wordClick(index); }
};

} // namespace screens
