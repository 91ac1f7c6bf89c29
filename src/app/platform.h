#pragma once

#include "sound/pause.h"
#include "sound/wave_device.h"

#include <string>

namespace app {

// Elapsed seconds with their fraction, single precision; never runs back.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float seconds() = 0;
};

// Everything the screens take from outside the toolkit.  main wires the
// real ones; tests wire fakes.
struct Platform {
    sound::SoundBackend& sound;
    sound::Pause& pause;
    Clock& clock;
    std::string programDir; // where the clips are looked up
};

} // namespace app
