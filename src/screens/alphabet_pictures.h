#pragma once

#include "ui/bitmap.h"
#include "ui/twips.h"

#include <array>
#include <cstdint>

namespace screens {

// imgAnimal(k): the capital and the small form of the k-th letter, white
// serif type on dark grey, in a grid of six columns.  Neighbours in a row
// overlap by 60 twips; 105 twips of background lie between the rows.
struct LetterPicture {
    std::int16_t k;
    char letter; // the capital
    ui::Point at;
    ui::Bitmap bitmap; // the box is its size at 15 twips per pixel
};

constexpr ui::Point letterGridPlace(int k) { return {120.0 + 1560 * (k % 6), 120.0 + 1200 * (k / 6)}; }

// The clip of letter k: alph<k>.wav, its name; alp<k>.wav, its example word.
inline constexpr const char* kLetterClips = "\\alph";
inline constexpr const char* kExampleClips = "\\alp";

// clang-format off
inline constexpr std::array<LetterPicture, 26> kLetters{{
//  k  letter  left, top    bitmap                   w x h, bpp
    { 0, 'A', { 120,  120}, {"alphabet/letter_a.bmp", 108, 73, 8}},
    { 1, 'B', {1680,  120}, {"alphabet/letter_b.bmp", 108, 73, 8}},
    { 2, 'C', {3240,  120}, {"alphabet/letter_c.bmp", 108, 73, 8}},
    { 3, 'D', {4800,  120}, {"alphabet/letter_d.bmp", 108, 73, 8}},
    { 4, 'E', {6360,  120}, {"alphabet/letter_e.bmp", 108, 73, 8}},
    { 5, 'F', {7920,  120}, {"alphabet/letter_f.bmp", 108, 73, 8}},
    { 6, 'G', { 120, 1320}, {"alphabet/letter_g.bmp", 108, 73, 8}},
    { 7, 'H', {1680, 1320}, {"alphabet/letter_h.bmp", 108, 73, 8}},
    { 8, 'I', {3240, 1320}, {"alphabet/letter_i.bmp", 108, 73, 8}},
    { 9, 'J', {4800, 1320}, {"alphabet/letter_j.bmp", 108, 73, 8}},
    {10, 'K', {6360, 1320}, {"alphabet/letter_k.bmp", 108, 73, 8}},
    {11, 'L', {7920, 1320}, {"alphabet/letter_l.bmp", 108, 73, 8}},
    {12, 'M', { 120, 2520}, {"alphabet/letter_m.bmp", 108, 73, 8}},
    {13, 'N', {1680, 2520}, {"alphabet/letter_n.bmp", 108, 73, 8}},
    {14, 'O', {3240, 2520}, {"alphabet/letter_o.bmp", 108, 73, 8}},
    {15, 'P', {4800, 2520}, {"alphabet/letter_p.bmp", 108, 73, 8}},
    {16, 'Q', {6360, 2520}, {"alphabet/letter_q.bmp", 108, 73, 8}},
    {17, 'R', {7920, 2520}, {"alphabet/letter_r.bmp", 108, 73, 8}},
    {18, 'S', { 120, 3720}, {"alphabet/letter_s.bmp", 108, 73, 8}},
    {19, 'T', {1680, 3720}, {"alphabet/letter_t.bmp", 108, 73, 8}},
    {20, 'U', {3240, 3720}, {"alphabet/letter_u.bmp", 108, 73, 8}},
    {21, 'V', {4800, 3720}, {"alphabet/letter_v.bmp", 108, 73, 8}},
    {22, 'W', {6360, 3720}, {"alphabet/letter_w.bmp", 108, 73, 8}},
    {23, 'X', {7920, 3720}, {"alphabet/letter_x.bmp", 108, 73, 8}},
    {24, 'Y', { 120, 4920}, {"alphabet/letter_y.bmp", 108, 73, 8}},
    {25, 'Z', {1680, 4920}, {"alphabet/letter_z.bmp", 108, 73, 8}},
}};
// clang-format on

// The hidden pair imgA(k) and lblA(k): the example picture and word that a
// click on letter k copies into the letter card.  Their places never show;
// every example label is 615 x 255 twips.
struct AlphabetExample {
    std::int16_t k;
    const char* word; // the caption of lblA(k)
    ui::Point pictureAt;
    ui::Bitmap bitmap;
    ui::Point labelAt;
};

inline constexpr double kExampleLabelWidth = 615;
inline constexpr double kExampleLabelHeight = 255;

// clang-format off
inline constexpr std::array<AlphabetExample, 26> kExamples{{
//  k   word          picture at    bitmap                       w x h, bpp   label at
    { 0, "Apple",      { 120, 6240}, {"alphabet/apple.bmp",      108, 105, 8}, {   0, 6480}},
    { 1, "Baby",       { 600, 6240}, {"alphabet/baby.bmp",       108, 105, 8}, { 360, 6480}},
    { 2, "Cake",       {1080, 6240}, {"alphabet/cake.bmp",       108, 105, 8}, { 960, 6480}},
    { 3, "Dog",        {1440, 6240}, {"alphabet/dog.bmp",        108, 105, 8}, {1320, 6480}},
    { 4, "Eagle",      {1800, 6240}, {"alphabet/eagle.bmp",      108, 105, 8}, {1680, 6480}},
    { 5, "Fox",        {2160, 6240}, {"alphabet/fox.bmp",        108, 105, 8}, {2040, 6480}},
    { 6, "Girl",       {2520, 6240}, {"alphabet/girl.bmp",       108, 105, 8}, {2400, 6480}},
    { 7, "Hat",        {2880, 6360}, {"alphabet/hat.bmp",        108, 105, 8}, {2760, 6600}},
    { 8, "Ice cream",  {3240, 6360}, {"alphabet/ice_cream.bmp",  108, 105, 8}, {3120, 6600}},
    { 9, "Jar",        {3600, 6360}, {"alphabet/jar.bmp",        108, 105, 8}, {3480, 6600}},
    {10, "King",       {3960, 6360}, {"alphabet/king.bmp",       108, 105, 8}, {3840, 6600}},
    {11, "Lamp",       {4320, 6360}, {"alphabet/lamp.bmp",       108, 105, 8}, {4200, 6600}},
    {12, "Mother",     {4680, 6360}, {"alphabet/mother.bmp",     108, 105, 8}, {4560, 6600}},
    {13, "Newspaper",  {5040, 6360}, {"alphabet/newspaper.bmp",  108, 105, 8}, {4920, 6600}},
    {14, "Orange",     {5400, 6360}, {"alphabet/orange.bmp",     108, 105, 8}, {5280, 6600}},
    {15, "Paint",      {5760, 6360}, {"alphabet/paint.bmp",      108, 105, 8}, {5640, 6600}},
    {16, "Quail",      {6120, 6360}, {"alphabet/quail.bmp",      108, 105, 8}, {6000, 6600}},
    {17, "Radio",      {6360, 6360}, {"alphabet/radio.bmp",      108, 105, 8}, {6240, 6600}},
    {18, "Sunset",     {6600, 6360}, {"alphabet/sunset.bmp",     108, 105, 8}, {6480, 6600}},
    {19, "Television", {6960, 6360}, {"alphabet/television.bmp", 108, 105, 8}, {6840, 6600}},
    {20, "Unicorn",    {7200, 6360}, {"alphabet/unicorn.bmp",    108, 105, 8}, {7080, 6600}},
    {21, "Violin",     {7320, 6360}, {"alphabet/violin.bmp",     108, 105, 8}, {7200, 6600}},
    {22, "West",       { 120, 6480}, {"alphabet/west.bmp",       108, 105, 8}, {   0, 6720}},
    {23, "X-ray",      { 600, 6480}, {"alphabet/x_ray.bmp",      108, 105, 8}, { 480, 6720}},
    {24, "Yoyo",       {1080, 6480}, {"alphabet/yoyo.bmp",       108, 105, 8}, { 960, 6720}},
    {25, "Zebra",      {1440, 6480}, {"alphabet/zebra.bmp",      108, 105, 8}, {1320, 6720}},
}};
// clang-format on

// The letter card beside the last row: imgLet measures 1455 x 1215 while it
// has no picture and takes its picture's size once a letter fills it;
// lblLet, the card's word, is centred on a white background.
inline constexpr ui::Rect kLetterCardPicture{4320, 4920, 1455, 1215};
inline constexpr ui::Rect kLetterCardWord{6120, 5400, 2175, 375};

namespace detail {
constexpr bool lettersFollowTheGrid()
{
    for (int k = 0; k < static_cast<int>(kLetters.size()); ++k) {
        const LetterPicture& letter = kLetters[k];
        const ui::Point place = letterGridPlace(k);
        if (letter.k != k || letter.letter != 'A' + k || letter.at.left != place.left || letter.at.top != place.top) {
            return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::lettersFollowTheGrid(), "imgAnimal(k) stands at 120 + 1560 (k mod 6), 120 + 1200 (k div 6)");

} // namespace screens
