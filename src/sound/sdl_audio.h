#pragma once

#include "sound/wave_device.h"

#include <memory>

namespace sound {

// The program's sound output over SDL2's audio subsystem.  One output
// device is opened when the object is made and kept, running and silent
// when idle, until it goes: clips start within one buffer of "play" because
// no operating-system stream is opened or closed per clip.  Every player
// made by newDevice() decodes its clip into memory in the output's format
// when opened, and the audio callback mixes all players that are playing.
//
// With no usable output (no driver, no device) everything still works and
// nothing sounds: "open" leaves the player empty, a waited "play" returns at
// once.  No failure is reported, logged or thrown.
class SdlAudio : public SoundBackend {
public:
    // The output's format.  22050 Hz is the rate the clips are recorded at,
    // so opening a typical clip copies it instead of resampling it; 128
    // frames are 5.8 ms, the longest wait between "play" and the callback
    // that hands the clip's first frame to the device.
    static constexpr int kRate = 22050;
    static constexpr int kChannels = 2;      // signed 16-bit, native order
    static constexpr int kBufferFrames = 128;

    SdlAudio();
    ~SdlAudio() override;

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // A player on this output.  It may outlive the SdlAudio; it is silent
    // from then on.
    std::unique_ptr<WaveDevice> newDevice() override;

    // Whether an output device is open (if not, nothing ever sounds).
    bool hasOutput() const;

private:
    struct Mixer; // shared by the players and the audio callback
    class Player;

    std::shared_ptr<Mixer> mixer_;
    bool subsystem_ = false; // SDL_INIT_AUDIO is ours to quit
};

} // namespace sound
