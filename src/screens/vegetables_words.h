#pragma once

#include "screens/word_screen.h"

#include <array>

namespace screens {

// From picture 4 on the label beneath a picture has another index: picture 4
// stands above label 14 and picture k above label k - 1 for k from 5 to 14.
// The clip follows the picture's index.

// The clip of picture i: veg<i>.wav.
inline constexpr const char* kVegetableClips = "\\veg";

// clang-format off
inline constexpr std::array<WordRow, 15> kVegetables{{
//  pic   left, top    bitmap                         w x h, bpp     lbl word           label at     width
    { 0, { 240,  360}, {"vegetables/cucumber.bmp",    127,  57,  8},  0, "Cucumber",    { 240, 1440}, 1935},
    { 1, {2400,  360}, {"vegetables/tomato.bmp",       80,  55,  8},  1, "Tomato",      {2400, 1440}, 1215},
    { 2, {4080,  240}, {"vegetables/cabbage.bmp",      89,  72,  8},  2, "Cabbage",     {4200, 1440}, 1095},
    { 3, {5880,  120}, {"vegetables/carrot.bmp",       79,  79,  8},  3, "Carrot",      {5880, 1440}, 1215},
    { 4, {7320,  120}, {"vegetables/eggplant.bmp",     86,  72,  8}, 14, "Eggplant",    {7320, 1440}, 1335},
    { 5, { 360, 2040}, {"vegetables/broccoli.bmp",     67,  72,  8},  4, "Broccoli",    { 360, 3240}, 1095},
    { 6, {2280, 2160}, {"vegetables/pumpkin.bmp",      64,  48,  8},  5, "Pumpkin",     {2160, 3120}, 1215},
    { 7, {3840, 1920}, {"vegetables/corn.bmp",         71,  76,  8},  6, "Corn",        {3840, 3240}, 1095},
    { 8, {5640, 1920}, {"vegetables/cauliflower.bmp",  64,  68,  8},  7, "Cauliflower", {5520, 3240}, 1215},
    { 9, {7200, 1920}, {"vegetables/celery.bmp",       79,  76,  8},  8, "Celery",      {7200, 3240}, 1335},
    {10, { 600, 3960}, {"vegetables/avocado.bmp",      56,  69,  8},  9, "Avocado",     { 360, 5400}, 1455},
    {11, {2400, 3960}, {"vegetables/green_onion.bmp",  52,  72,  8}, 10, "Green onion", {2160, 5400}, 1215},
    {12, {4200, 3960}, {"vegetables/mushrooms.bmp",    64,  71,  8}, 11, "Mushrooms",   {4080, 5400}, 1335},
    {13, {5880, 3960}, {"vegetables/onion.bmp",        79,  76,  8}, 12, "Onion",       {5760, 5400}, 1215},
    {14, {7440, 3960}, {"vegetables/garlic.bmp",       71,  76,  8}, 13, "Garlic",      {7440, 5400}, 1095},
}};
// clang-format on

} // namespace screens
