#include "sound/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace sound {
namespace {

using Samples = std::vector<std::int16_t>; // interleaved frames, output format

// A waited "play" gives up when the output has taken no frame for this long
// (a device that went away stops calling back); the clip is left to close.
constexpr auto kStallLimit = std::chrono::milliseconds(500);
constexpr auto kStallCheck = std::chrono::milliseconds(50);

// One player's clip.  Guarded by the mixer's mutex.
struct Clip {
    Samples samples;
    std::size_t frames = 0;
    std::size_t position = 0; // next frame to hand to the device
    bool playing = false;
};

// The whole WAV file, converted to the output format; empty when the file
// cannot be read or decoded, or holds no sound.
Samples decode(const std::string& path)
{
    // Only plain files: opening a FIFO or a device would hold the caller.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return {};
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(file, 1, &spec, &data, &length))
        return {};

    Samples samples;
    SDL_AudioCVT cvt;
    const int conversion = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq,
                                             AUDIO_S16SYS, SdlAudio::kChannels, SdlAudio::kRate);
    const std::uint64_t room = std::uint64_t{length} * (conversion > 0 ? cvt.len_mult : 1);
    if (conversion >= 0 && length > 0 && room <= INT_MAX) {
        samples.resize(static_cast<std::size_t>((room + 1) / 2));
        std::memcpy(samples.data(), data, length);
        if (conversion == 0) {
            samples.resize(length / 2);
        } else {
            cvt.buf = reinterpret_cast<Uint8*>(samples.data());
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) == 0)
                samples.resize(static_cast<std::size_t>(cvt.len_cvt) / 2);
            else
                samples.clear();
        }
    }
    SDL_FreeWAV(data);

    samples.resize(samples.size() / SdlAudio::kChannels * SdlAudio::kChannels);
    if (samples.capacity() > samples.size() + samples.size() / 2)
        samples.shrink_to_fit(); // conversion room can be several times the clip
    return samples;
}

} // namespace

struct SdlAudio::Mixer {
    std::mutex mutex;
    std::condition_variable stopped; // some clip has stopped playing
    std::vector<Clip*> clips;        // one per player
    SDL_AudioDeviceID device = 0;    // 0: no output

    static void SDLCALL callback(void* self, Uint8* stream, int length);

    // Adds every playing clip into out, clamped; true if a clip ended.
    bool mix(std::int16_t* out, std::size_t frames);
};

void SDLCALL SdlAudio::Mixer::callback(void* self, Uint8* stream, int length)
{
    auto& mixer = *static_cast<Mixer*>(self);
    const std::size_t bytes = static_cast<std::size_t>(std::max(length, 0));
    const std::size_t frameBytes = kChannels * sizeof(std::int16_t);
    const std::size_t frames = bytes / frameBytes;
    std::memset(stream + frames * frameBytes, 0, bytes - frames * frameBytes);

    bool ended;
    {
        std::lock_guard lock(mixer.mutex);
        ended = mixer.mix(reinterpret_cast<std::int16_t*>(stream), frames);
    }
    if (ended)
        mixer.stopped.notify_all();
}

bool SdlAudio::Mixer::mix(std::int16_t* out, std::size_t frames)
{
    const bool any = std::any_of(clips.begin(), clips.end(), [](const Clip* c) { return c->playing; });
    if (!any) {
        std::memset(out, 0, frames * kChannels * sizeof(std::int16_t));
        return false;
    }

    bool ended = false;
    std::array<std::int32_t, kBufferFrames * kChannels> sum;
    while (frames > 0) {
        const std::size_t chunk = std::min<std::size_t>(frames, kBufferFrames);
        const std::size_t count = chunk * kChannels;
        std::fill_n(sum.begin(), count, 0);
        for (Clip* clip : clips) {
            if (!clip->playing)
                continue;
            const std::size_t take = std::min(chunk, clip->frames - clip->position);
            const std::int16_t* from = clip->samples.data() + clip->position * kChannels;
            for (std::size_t i = 0; i < take * kChannels; ++i)
                sum[i] += from[i];
            clip->position += take;
            if (clip->position == clip->frames) {
                clip->playing = false;
                ended = true;
            }
        }
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
        out += count;
        frames -= chunk;
    }
    return ended;
}

class SdlAudio::Player : public WaveDevice {
public:
    explicit Player(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer))
    {
        std::lock_guard lock(mixer_->mutex);
        mixer_->clips.push_back(&clip_);
    }

    ~Player() override
    {
        std::lock_guard lock(mixer_->mutex);
        std::erase(mixer_->clips, &clip_);
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void open(const std::string& path, bool) override
    {
        close(false);
        {
            std::lock_guard lock(mixer_->mutex);
            if (!mixer_->device)
                return; // nothing could sound: keep nothing
        }
        Samples samples = decode(path); // outside the lock: the callback goes on
        if (samples.empty())
            return;
        std::lock_guard lock(mixer_->mutex);
        clip_.samples.swap(samples);
        clip_.frames = clip_.samples.size() / kChannels;
        clip_.position = 0;
        clip_.playing = false;
    }

    void prev(bool) override
    {
        // As a seek does: a clip still playing stops, at its start.
        {
            std::lock_guard lock(mixer_->mutex);
            clip_.playing = false;
            clip_.position = 0;
        }
        mixer_->stopped.notify_all();
    }

    void play(bool wait) override
    {
        std::unique_lock lock(mixer_->mutex);
        if (!mixer_->device || clip_.position >= clip_.frames)
            return;
        clip_.playing = true;
        if (!wait)
            return;

        // Until the callback has handed the last frame to the device.
        auto progressAt = std::chrono::steady_clock::now();
        std::size_t seen = clip_.position;
        while (clip_.playing) {
            mixer_->stopped.wait_for(lock, kStallCheck);
            const auto now = std::chrono::steady_clock::now();
            if (clip_.position != seen) {
                seen = clip_.position;
                progressAt = now;
            } else if (clip_.playing && now - progressAt > kStallLimit) {
                return;
            }
        }
    }

    void close(bool) override
    {
        Samples released;
        {
            std::lock_guard lock(mixer_->mutex);
            clip_.playing = false;
            released.swap(clip_.samples);
            clip_.frames = 0;
            clip_.position = 0;
        }
        mixer_->stopped.notify_all();
    } // the clip's memory goes here, outside the lock

private:
    std::shared_ptr<Mixer> mixer_;
    Clip clip_;
};

SdlAudio::SdlAudio() : mixer_(std::make_shared<Mixer>())
{
    // SDL would otherwise take over SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A file cut short is refused rather than played in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    subsystem_ = true;

    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &Mixer::callback;
    want.userdata = mixer_.get();
    SDL_AudioSpec have{};
    // No change allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0)
        return;
    {
        std::lock_guard lock(mixer_->mutex);
        mixer_->device = device;
    }
    SDL_PauseAudioDevice(device, 0); // runs from now on, silent while idle
}

SdlAudio::~SdlAudio()
{
    SDL_AudioDeviceID device;
    {
        std::lock_guard lock(mixer_->mutex);
        device = mixer_->device;
        mixer_->device = 0; // players that outlive the output stay silent
        for (Clip* clip : mixer_->clips)
            clip->playing = false;
    }
    mixer_->stopped.notify_all();
    if (device)
        SDL_CloseAudioDevice(device); // the callback has run for the last time
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<WaveDevice> SdlAudio::newDevice() { return std::make_unique<Player>(mixer_); }

bool SdlAudio::hasOutput() const
{
    std::lock_guard lock(mixer_->mutex);
    return mixer_->device != 0;
}

} // namespace sound
