#pragma once

#include "ui/bitmap.h"
#include "ui/twips.h"

#include <array>

namespace welcome {

// The four frames: two poses of the statue (torch arm leaning left, then
// raised straight up) and two of the waving flag, each on a white ground.
// clang-format off
inline constexpr ui::Bitmap kStatue1{"welcome/statue1.bmp", 75, 75, 8};
inline constexpr ui::Bitmap kStatue2{"welcome/statue2.bmp", 75, 75, 8};
inline constexpr ui::Bitmap kFlag1  {"welcome/flag1.bmp",   75, 75, 8};
inline constexpr ui::Bitmap kFlag2  {"welcome/flag2.bmp",   75, 75, 8};
// clang-format on

// An image box of the welcome screen with the picture it holds at load.
// A stretched box scales its picture to its own size; the others take the
// picture's size at 15 twips per pixel.
struct WelcomePicture {
    const char* name;
    ui::Rect box; // as designed
    bool stretched;
    bool shown;
    ui::Bitmap bitmap;
};

// The moving pictures: the statue starts on its frame 2, the flag on its
// frame 1; the tick swaps both between their frames.
// clang-format off
//                                        name        left, top, width x height  stretch shown  bitmap
inline constexpr WelcomePicture kImgLib  {"imgLib",   {1440, 3840, 3765, 3045},  true,  true,  kStatue2};
inline constexpr WelcomePicture kImgFlag {"imgFlag",  {3720, 4320,  885,  885},  true,  true,  kFlag1};
// The hidden frame pictures, the source of the moving pictures' frames.
inline constexpr WelcomePicture kImgLib1 {"imgLib1",  {7080, 1320, 1125, 1125},  false, false, kStatue1};
inline constexpr WelcomePicture kImgLib2 {"imgLib2",  {7080, 2520, 1125, 1125},  false, false, kStatue2};
inline constexpr WelcomePicture kImgFlag1{"imgFlag1", {5640, 4080, 1125, 1125},  false, false, kFlag1};
inline constexpr WelcomePicture kImgFlag2{"imgFlag2", {6960, 3960, 1125, 1125},  false, false, kFlag2};
// clang-format on

inline constexpr std::array<WelcomePicture, 6> kWelcomePictures{kImgLib, kImgFlag, kImgLib1, kImgLib2, kImgFlag1, kImgFlag2};

// A moving picture and the two frames it takes turns with.
struct Animation {
    const WelcomePicture& moving;
    const WelcomePicture& frame1;
    const WelcomePicture& frame2;
};

inline constexpr std::array<Animation, 2> kAnimations{{{kImgLib, kImgLib1, kImgLib2}, {kImgFlag, kImgFlag1, kImgFlag2}}};

} // namespace welcome
