#pragma once

#include "sound/mm_control.h"
#include "sound/pause.h"

#include <functional>
#include <string>

namespace sound {

struct PlaybackOptions {
    bool waitBeforePlay;
    bool pause; // 1000 ms after "Play"
};

inline constexpr int kPauseMs = 1000;

// Plays one clip on the device and leaves it closed:
// FileName, "Open", "Prev", [Wait True], "Play", [afterPlay], [pause],
// Wait True, "Close".  afterPlay is the one place a caller may do work of
// its own inside the sequence (the letter card is filled there).
void playbackSequence(MMControl& device, const std::string& clipPath,
                      PlaybackOptions options, Pause& pause,
                      const std::function<void()>& afterPlay = {});

} // namespace sound
