#pragma once

#include "sound/wave_device.h"

#include <chrono>
#include <memory>

namespace sound {

// The program's sound output over SDL2's audio subsystem.  Every player
// made by newDevice() reads its clip from the file as it plays, converting
// it to the output's format piece by piece, and the audio callback mixes
// all players that are playing.
//
// The output device rests while nothing plays: it is closed once no clip
// has sounded for restAfter, and opened again by the next "open" (so it is
// running by the "play" that follows) or "play".  A running output wakes
// once a buffer and keeps a sound server busy with silence; a closed one
// costs nothing.
//
// With no usable output (no driver, no device) everything still works and
// nothing sounds: "open" leaves the player empty, a waited "play" returns at
// once.  No failure is reported, logged or thrown.
class SdlAudio : public SoundBackend {
public:
    // The output rests after kRestAfter without sound: the clicks of one
    // session keep it running, and a fresh stream can be slow to start on
    // a sound server.
    //
    // The output's format.  22050 Hz is the rate the clips are recorded at,
    // so a typical clip is copied rather than resampled.  1024 frames
    // (46 ms) is a buffer that PulseAudio plays without gaps (at 512 its
    // 23 ms queue ran dry now and then); it is also the longest wait between
    // "play" and the callback that hands the clip's first frame to the
    // device.
    static constexpr int kRate = 22050;
    static constexpr int kChannels = 2; // signed 16-bit, native order
    static constexpr int kBufferFrames = 1024;
    static constexpr std::chrono::milliseconds kRestAfter{5000};

    explicit SdlAudio(std::chrono::milliseconds restAfter = kRestAfter);
    ~SdlAudio() override;

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // A player on this output.  It may outlive the SdlAudio; it is silent
    // from then on.
    std::unique_ptr<WaveDevice> newDevice() override;

    // Whether there is an output to play on (if not, nothing ever sounds):
    // the device opened when this object was made.
    bool hasOutput() const;
    // Whether the output device is open now rather than resting.
    bool running() const;

private:
    struct Mixer; // shared by the players, the audio callback and the rest keeper
    class Player;

    std::shared_ptr<Mixer> mixer_;
    bool subsystem_ = false; // SDL_INIT_AUDIO is ours to quit
};

} // namespace sound
