#pragma once

#include "screens/word_screen.h"

#include <array>

namespace screens {

// Label k stands beneath picture k on both animal screens; every label is
// 1215 x 255 twips.  Cow, Lion and Owl are the screens' 24-bit pictures.

// The clip of picture i: animal<i>.wav on the first screen, anima2<i>.wav
// on the second.
inline constexpr const char* kAnimals1Clips = "\\animal";
inline constexpr const char* kAnimals2Clips = "\\anima2";

// clang-format off
inline constexpr std::array<WordRow, 14> kAnimals1{{
//  pic   left, top    bitmap                     w x h, bpp     lbl word         label at     width
    { 0, { 360,  480}, {"animals1/alligator.bmp", 113,  56,  8},  0, "Alligator", { 480, 1440}, 1215},
    { 1, {2760,  480}, {"animals1/ant.bmp",        89,  61,  8},  1, "Ant",       {2760, 1440}, 1215},
    { 2, {4800,  360}, {"animals1/bear.bmp",       96,  70,  8},  2, "Bear",      {4920, 1440}, 1215},
    { 3, {7080,  360}, {"animals1/bird.bmp",       85,  73,  8},  3, "Bird",      {7080, 1440}, 1215},
    { 4, { 360, 2040}, {"animals1/bull.bmp",       87,  84,  8},  4, "Bull",      { 360, 3360}, 1215},
    { 5, {2160, 2040}, {"animals1/butterfly.bmp",  95,  82,  8},  5, "Butterfly", {2280, 3360}, 1215},
    { 6, {3960, 2160}, {"animals1/camel.bmp",      90,  73,  8},  6, "Camel",     {3960, 3360}, 1215},
    { 7, {5760, 2280}, {"animals1/cat.bmp",        86,  70,  8},  7, "Cat",       {5760, 3360}, 1215},
    { 8, {7440, 1800}, {"animals1/chicken.bmp",    80, 120,  8},  8, "Chicken",   {7440, 3600}, 1215},
    { 9, { 360, 3840}, {"animals1/cow.bmp",       114,  96, 24},  9, "Cow",       { 600, 5400}, 1215},
    {10, {2280, 4080}, {"animals1/crab.bmp",       97,  76,  8}, 10, "Crab",      {2400, 5400}, 1215},
    {11, {4080, 3960}, {"animals1/deer.bmp",       77,  93,  8}, 11, "Deer",      {4080, 5400}, 1215},
    {12, {5640, 3960}, {"animals1/dog.bmp",       108,  86,  8}, 12, "Dog",       {5760, 5400}, 1215},
    {13, {7560, 4080}, {"animals1/dolphin.bmp",   110,  79,  8}, 13, "Dolphin",   {7800, 5400}, 1215},
}};

// Row two of the board reads 5, 6, 9, 8, 7 and row three 10, 11, 12, 14, 13
// from left to right; the rows stay in index order.
inline constexpr std::array<WordRow, 20> kAnimals2{{
//  pic   left, top    bitmap                     w x h, bpp    lbl word        label at     width
    { 0, { 120,  120}, {"animals2/duck.bmp",      69,  69,  8},  0, "Duck",     { 120, 1200}, 1215},
    { 1, {1800,  120}, {"animals2/elephant.bmp", 100,  91,  8},  1, "Elephant", {1920, 1440}, 1215},
    { 2, {4080,  120}, {"animals2/fish.bmp",      79,  66,  8},  2, "Fish",     {4080, 1200}, 1215},
    { 3, {5880,  120}, {"animals2/frog.bmp",      84,  63,  8},  3, "Frog",     {5880, 1080}, 1215},
    { 4, {7920,    0}, {"animals2/giraffe.bmp",   71, 109,  8},  4, "Giraffe",  {7920, 1680}, 1215},
    { 5, {   0, 1560}, {"animals2/horse.bmp",     99,  93,  8},  5, "Horse",    { 240, 3000}, 1215},
    { 6, {1920, 1800}, {"animals2/lion.bmp",     111, 110, 24},  6, "Lion",     {2280, 3480}, 1215},
    { 7, {8040, 2040}, {"animals2/lobster.bmp",   59,  68,  8},  7, "Lobster",  {7920, 3120}, 1215},
    { 8, {5880, 1440}, {"animals2/mouse.bmp",     87, 109,  8},  8, "Mouse",    {6000, 3120}, 1215},
    { 9, {3960, 1560}, {"animals2/mosquito.bmp",  92,  92,  8},  9, "Mosquito", {4080, 3000}, 1215},
    {10, {   0, 3360}, {"animals2/owl.bmp",      119, 115, 24}, 10, "Owl",      { 240, 5040}, 1215},
    {11, {2040, 3840}, {"animals2/pig.bmp",       84,  76,  8}, 11, "Pig",      {2040, 4920}, 1215},
    {12, {3960, 3480}, {"animals2/rabbit.bmp",    76,  77,  8}, 12, "Rabbit",   {3960, 4680}, 1215},
    {13, {7680, 3480}, {"animals2/scorpion.bmp", 111,  62,  8}, 13, "Scorpion", {7920, 4440}, 1215},
    {14, {6120, 3480}, {"animals2/sheep.bmp",     69,  72,  8}, 14, "Sheep",    {6120, 4560}, 1215},
    {15, { 240, 5520}, {"animals2/snail.bmp",     77,  58,  8}, 15, "Snail",    { 240, 6360}, 1215},
    {16, {2040, 5400}, {"animals2/snake.bmp",     71,  63,  8}, 16, "Snake",    {1920, 6360}, 1215},
    {17, {3840, 5160}, {"animals2/tiger.bmp",     94,  77,  8}, 17, "Tiger",    {3960, 6360}, 1215},
    {18, {5640, 4920}, {"animals2/kangaroo.bmp",  97,  98,  8}, 18, "Kangaroo", {5760, 6360}, 1215},
    {19, {7560, 4800}, {"animals2/zebra.bmp",     98,  83,  8}, 19, "Zebra",    {7680, 6000}, 1215},
}};
// clang-format on

} // namespace screens
