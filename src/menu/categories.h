#pragma once

#include "ui/bitmap.h"
#include "ui/twips.h"

#include <array>
#include <cstdint>

namespace menu {

// The menu's categories: index k names the picture imgClass(k) and the
// caption lblClass(k), shown or hidden together.
struct Category {
    std::int16_t k;
    const char* caption;
    bool shown;
    ui::Rect picture;
    bool stretched;
    ui::Bitmap bitmap;
    ui::Rect label;
};

// The clip of category k: class<k>.wav.
inline constexpr const char* kCategoryClips = "\\class";

// clang-format off
inline constexpr std::array<Category, 10> kCategories{{
//   k  caption           shown  picture left, top; width x height  stretched  bitmap                                     label left, top; width x height
    {0, "Fruits",         true,  {5640,  720, 1635, 1455},          false, {"menu/fruits.bmp",         109,  97,  8}, {5640, 2280, 1695, 255}},
    {1, "Animals",        true,  {3840,  600, 1545, 1500},          false, {"menu/animals.bmp",        103, 100,  8}, {3840, 2280, 1575, 255}},
    {2, "Vegetables",     true,  {7560,  720, 1650, 1485},          true,  {"menu/vegetables.bmp",     110,  59,  8}, {7560, 2280, 1575, 255}},
    {3, "Clothing",       false, {4200, 5040, 1425, 1425},          true,  {"menu/clothing.bmp",        79,  71,  8}, {4200, 6600, 1455, 255}},
    {4, "Alphabet",       true,  { 360,  720, 1425, 1425},          true,  {"menu/alphabet.bmp",       121, 106,  8}, { 360, 2280, 1455, 255}},
    {5, "Transportation", false, {3360, 5040, 1425, 1425},          true,  {"menu/transportation.bmp", 120, 120,  8}, {3360, 6600, 1455, 255}},
    {6, "Numbers",        true,  {2160,  720, 1425, 1425},          true,  {"menu/numbers.bmp",        110,  98,  8}, {2160, 2280, 1455, 255}},
    {7, "Bathroom",       false, {5160, 4920, 1425, 1425},          true,  {"menu/bathroom.bmp",       102, 103, 24}, {5160, 6600, 1455, 255}},
    {8, "Family",         false, {6000, 2640, 1425, 1425},          true,  {"menu/family.bmp",         112,  82,  8}, {6000, 4320, 1455, 255}},
    {9, "Kitchen",        false, {7800, 2640, 1425, 1425},          true,  {"menu/kitchen.bmp",        134, 102,  8}, {7800, 4320, 1455, 255}},
}};
// clang-format on

} // namespace menu
