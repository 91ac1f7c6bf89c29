#pragma once

#include "screens/word_screen.h"

#include <array>

namespace screens {

// The 29 numerals, white on dark grey, in picture index order.  Label k
// holds the k-th number word (zero ... twenty, thirty ... one hundred) and
// stands beneath the picture of its number, at the picture's left and
// 840 twips lower; the picture indexes run 1 to 9, 0, 10, 20 to 100, then
// 11 to 19.  The bitmap's name is the number it shows.

// The clip of picture i: numb<i>.wav.
inline constexpr const char* kNumberClips = "\\numb";

// clang-format off
inline constexpr std::array<WordRow, 29> kNumbers{{
//  pic   left, top    bitmap                       w x h, bpp   lbl word           label at     width
    { 0, {1080,  240}, {"numbers/numeral_1.bmp",    40,  56, 8},  1, "one",         {1080, 1080},  615},
    { 1, {2040,  240}, {"numbers/numeral_2.bmp",    40,  56, 8},  2, "two",         {2040, 1080},  615},
    { 2, {3000,  240}, {"numbers/numeral_3.bmp",    40,  56, 8},  3, "three",       {3000, 1080},  615},
    { 3, {3960,  240}, {"numbers/numeral_4.bmp",    40,  56, 8},  4, "four",        {3960, 1080},  615},
    { 4, {4920,  240}, {"numbers/numeral_5.bmp",    40,  56, 8},  5, "five",        {4920, 1080},  615},
    { 5, {5880,  240}, {"numbers/numeral_6.bmp",    40,  56, 8},  6, "six",         {5880, 1080},  615},
    { 6, {6840,  240}, {"numbers/numeral_7.bmp",    40,  56, 8},  7, "seven",       {6840, 1080},  615},
    { 7, {7800,  240}, {"numbers/numeral_8.bmp",    40,  56, 8},  8, "eight",       {7800, 1080},  615},
    { 8, {8760,  240}, {"numbers/numeral_9.bmp",    40,  56, 8},  9, "nine",        {8760, 1080},  615},
    { 9, { 120,  240}, {"numbers/numeral_0.bmp",    40,  56, 8},  0, "zero",        { 120, 1080},  615},
    {10, { 480, 1560}, {"numbers/numeral_10.bmp",   73,  56, 8}, 10, "ten",         { 480, 2400}, 1095},
    {11, { 480, 4200}, {"numbers/numeral_20.bmp",   73,  56, 8}, 20, "twenty",      { 480, 5040}, 1095},
    {12, {2160, 4200}, {"numbers/numeral_30.bmp",   73,  56, 8}, 21, "thirty",      {2160, 5040}, 1095},
    {13, {3840, 4200}, {"numbers/numeral_40.bmp",   73,  56, 8}, 22, "forty",       {3840, 5040}, 1095},
    {14, {5520, 4200}, {"numbers/numeral_50.bmp",   73,  56, 8}, 23, "fifty",       {5520, 5040}, 1095},
    {15, {7080, 4200}, {"numbers/numeral_60.bmp",   73,  56, 8}, 24, "sixty",       {7080, 5040}, 1095},
    {16, { 480, 5520}, {"numbers/numeral_70.bmp",   73,  56, 8}, 25, "seventy",     { 480, 6360}, 1095},
    {17, {2160, 5520}, {"numbers/numeral_80.bmp",   73,  56, 8}, 26, "eighty",      {2160, 6360}, 1095},
    {18, {3840, 5520}, {"numbers/numeral_90.bmp",   73,  56, 8}, 27, "ninety",      {3840, 6360}, 1095},
    {19, {6000, 5520}, {"numbers/numeral_100.bmp", 102,  56, 8}, 28, "one hundred", {6000, 6360}, 1455},
    {20, {2160, 1560}, {"numbers/numeral_11.bmp",   73,  56, 8}, 11, "eleven",      {2160, 2400}, 1095},
    {21, {3840, 1560}, {"numbers/numeral_12.bmp",   73,  56, 8}, 12, "twelve",      {3840, 2400}, 1095},
    {22, {5520, 1560}, {"numbers/numeral_13.bmp",   73,  56, 8}, 13, "thirteen",    {5520, 2400}, 1095},
    {23, {7080, 1560}, {"numbers/numeral_14.bmp",   73,  56, 8}, 14, "fourteen",    {7080, 2400}, 1095},
    {24, { 480, 2880}, {"numbers/numeral_15.bmp",   73,  56, 8}, 15, "fifteen",     { 480, 3720}, 1095},
    {25, {2160, 2880}, {"numbers/numeral_16.bmp",   73,  56, 8}, 16, "sixteen",     {2160, 3720}, 1095},
    {26, {3840, 2880}, {"numbers/numeral_17.bmp",   73,  56, 8}, 17, "seventeen",   {3840, 3720}, 1095},
    {27, {5520, 2880}, {"numbers/numeral_18.bmp",   73,  56, 8}, 18, "eighteen",    {5520, 3720}, 1095},
    {28, {7080, 2880}, {"numbers/numeral_19.bmp",   73,  56, 8}, 19, "nineteen",    {7080, 3720}, 1095},
}};
// clang-format on

} // namespace screens
