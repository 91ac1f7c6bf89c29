#include "sound/sdl_audio.h"

#include "sound/wave_stream.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace sound {
namespace {

using Clock = std::chrono::steady_clock;

// A waited "play" gives up when the output has taken no frame for this long
// (a device that went away stops calling back); the clip is left to close.
constexpr auto kStallLimit = std::chrono::milliseconds(500);
// A sound server may take the first buffer of a fresh stream at once and
// ask for the next only after one of its idle periods (2 s on PulseAudio's
// null sink): until then a waited "play" holds on longer.
constexpr auto kStartLimit = std::chrono::milliseconds(3000);
constexpr auto kStallCheck = std::chrono::milliseconds(50);

// One player's clip.  Guarded by the mixer's mutex.
struct Clip {
    std::unique_ptr<WaveStream> stream; // null: nothing open
    std::size_t handed = 0;             // frames handed to the device since "play"
    bool playing = false;
    bool ended = false; // played to its end: "play" does nothing until "prev"
};

} // namespace

struct SdlAudio::Mixer {
    // Taken by the audio callback: held only for short work.
    mutable std::mutex mutex;
    std::condition_variable stopped; // some clip has stopped playing
    std::condition_variable restWake; // the device opened, or the output goes
    std::vector<Clip*> clips;         // one per player
    bool output = false;              // there is an output and it is still here
    bool quitting = false;
    SDL_AudioDeviceID device = 0;     // 0: resting (or no output)
    std::size_t callbacks = 0;        // since the device was last opened
    Clock::time_point lastSound;      // when a clip last sounded or the device was woken

    // Opening and closing the device, one at a time; taken before mutex.
    std::mutex deviceMutex;
    std::chrono::milliseconds restAfter{0};
    std::thread keeper;

    static void SDLCALL callback(void* self, Uint8* stream, int length);

    // Adds every playing clip into out, clamped; true if a clip ended.
    bool mix(std::int16_t* out, std::size_t frames);
    bool anyPlaying() const
    {
        return std::any_of(clips.begin(), clips.end(), [](const Clip* c) { return c->playing; });
    }

    SDL_AudioDeviceID openDevice();
    // The device running, opened again if it rests; false if there is no
    // output (any more).
    bool wake();
    // The keeper's loop: closes the device once nothing has sounded for
    // restAfter.
    void keepRest();
};

SDL_AudioDeviceID SdlAudio::Mixer::openDevice()
{
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &Mixer::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No change allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id)
        SDL_PauseAudioDevice(id, 0);
    return id;
}

bool SdlAudio::Mixer::wake()
{
    std::lock_guard opening(deviceMutex);
    {
        std::lock_guard lock(mutex);
        if (!output)
            return false;
        lastSound = Clock::now();
        if (device)
            return true;
    }
    const SDL_AudioDeviceID id = openDevice();
    if (!id)
        return false; // the output went away: silent, as with none
    {
        std::lock_guard lock(mutex);
        device = id;
        callbacks = 0;
        lastSound = Clock::now();
    }
    restWake.notify_all();
    return true;
}

void SdlAudio::Mixer::keepRest()
{
    std::unique_lock lock(mutex);
    while (!quitting) {
        if (!device) {
            restWake.wait(lock);
            continue;
        }
        const auto due = lastSound + restAfter;
        if (anyPlaying() || Clock::now() < due) {
            restWake.wait_until(lock, std::max(due, Clock::now() + kStallCheck));
            continue;
        }
        lock.unlock();
        {
            std::lock_guard closing(deviceMutex);
            SDL_AudioDeviceID id = 0;
            {
                std::lock_guard again(mutex);
                if (!quitting && device && !anyPlaying() && Clock::now() >= lastSound + restAfter) {
                    id = device;
                    device = 0;
                }
            }
            if (id)
                SDL_CloseAudioDevice(id); // the callback has run for the last time
        }
        lock.lock();
    }
}

void SDLCALL SdlAudio::Mixer::callback(void* self, Uint8* stream, int length)
{
    auto& mixer = *static_cast<Mixer*>(self);
    const std::size_t bytes = static_cast<std::size_t>(std::max(length, 0));
    const std::size_t frameBytes = kChannels * sizeof(std::int16_t);
    const std::size_t frames = bytes / frameBytes;
    std::memset(stream, 0, bytes);

    bool ended = false;
    try {
        std::lock_guard lock(mixer.mutex);
        ++mixer.callbacks;
        ended = mixer.mix(reinterpret_cast<std::int16_t*>(stream), frames);
    } catch (...) {
        // Nothing may leave the audio thread; this buffer stays silent.
    }
    if (ended)
        mixer.stopped.notify_all();
}

bool SdlAudio::Mixer::mix(std::int16_t* out, std::size_t frames)
{
    if (!anyPlaying())
        return false;
    lastSound = Clock::now();

    bool ended = false;
    std::array<std::int32_t, kBufferFrames * kChannels> sum;
    std::array<std::int16_t, kBufferFrames * kChannels> part;
    while (frames > 0) {
        const std::size_t chunk = std::min<std::size_t>(frames, kBufferFrames);
        const std::size_t count = chunk * kChannels;
        std::fill_n(sum.begin(), count, 0);
        for (Clip* clip : clips) {
            if (!clip->playing)
                continue;
            const std::size_t got = clip->stream->read(part.data(), chunk);
            for (std::size_t i = 0; i < got * kChannels; ++i)
                sum[i] += part[i];
            clip->handed += got;
            if (got < chunk) {
                clip->playing = false;
                clip->ended = true;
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

// Every command is silent when it fails, whatever the reason, out of
// memory included: nothing leaves a command.
class SdlAudio::Player : public WaveDevice {
public:
    explicit Player(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer))
    {
        std::lock_guard lock(mixer_->mutex);
        mixer_->clips.push_back(&clip_);
    }

    ~Player() override
    {
        close(false);
        std::lock_guard lock(mixer_->mutex);
        std::erase(mixer_->clips, &clip_);
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void open(const std::string& path, bool) override
    {
        close(false);
        try {
            {
                std::lock_guard lock(mixer_->mutex);
                if (!mixer_->output)
                    return; // nothing could sound: keep nothing
            }
            // Read outside the lock: the callback goes on meanwhile.
            std::unique_ptr<WaveStream> stream = WaveStream::open(path, kRate, kChannels);
            // The device starts now, so that it runs by the "play" that follows.
            if (!stream || !mixer_->wake())
                return;
            std::lock_guard lock(mixer_->mutex);
            clip_.stream.swap(stream);
            clip_.handed = 0;
            clip_.playing = false;
            clip_.ended = false;
        } catch (...) {
        }
    }

    void prev(bool) override
    {
        // As a seek does: a clip still playing stops, at its start.
        try {
            {
                std::lock_guard lock(mixer_->mutex);
                clip_.playing = false;
                clip_.ended = false;
                if (clip_.stream)
                    clip_.stream->rewind();
            }
            mixer_->stopped.notify_all();
        } catch (...) {
        }
    }

    void play(bool wait) override
    {
        try {
            {
                std::lock_guard lock(mixer_->mutex);
                if (!clip_.stream || clip_.ended)
                    return;
            }
            if (!mixer_->wake())
                return;
            std::unique_lock lock(mixer_->mutex);
            if (!clip_.stream || clip_.ended || !mixer_->device)
                return;
            if (!clip_.playing)
                clip_.handed = 0;
            clip_.playing = true;
            if (!wait)
                return;

            // Until the callback has handed the last frame to the device.
            auto progressAt = Clock::now();
            std::size_t seen = clip_.handed;
            while (clip_.playing) {
                mixer_->stopped.wait_for(lock, kStallCheck);
                const auto now = Clock::now();
                if (clip_.handed != seen) {
                    seen = clip_.handed;
                    progressAt = now;
                } else if (clip_.playing &&
                           now - progressAt > (mixer_->callbacks > 1 ? kStallLimit : kStartLimit)) {
                    return;
                }
            }
        } catch (...) {
        }
    }

    void close(bool) override
    {
        std::unique_ptr<WaveStream> released;
        try {
            {
                std::lock_guard lock(mixer_->mutex);
                clip_.playing = false;
                clip_.ended = false;
                released.swap(clip_.stream);
            }
            mixer_->stopped.notify_all();
        } catch (...) {
        }
    } // the clip's file and memory go here, outside the lock

private:
    std::shared_ptr<Mixer> mixer_;
    Clip clip_;
};

SdlAudio::SdlAudio(std::chrono::milliseconds restAfter) : mixer_(std::make_shared<Mixer>())
{
    // SDL would otherwise take over SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    subsystem_ = true;

    Mixer& mixer = *mixer_;
    mixer.restAfter = restAfter;
    // Opened once now to learn whether there is an output; it rests from
    // restAfter on.
    const SDL_AudioDeviceID id = mixer.openDevice();
    if (id == 0)
        return;
    {
        std::lock_guard lock(mixer.mutex);
        mixer.device = id;
        mixer.callbacks = 0;
        mixer.output = true;
        mixer.lastSound = Clock::now();
    }
    try {
        mixer.keeper = std::thread([&mixer] { mixer.keepRest(); });
    } catch (...) {
        {
            std::lock_guard lock(mixer.mutex);
            mixer.device = 0;
            mixer.output = false;
        }
        SDL_CloseAudioDevice(id);
    }
}

SdlAudio::~SdlAudio()
{
    {
        std::lock_guard lock(mixer_->mutex);
        mixer_->quitting = true;
        mixer_->output = false; // players that outlive the output stay silent
        for (Clip* clip : mixer_->clips)
            clip->playing = false;
    }
    mixer_->stopped.notify_all();
    mixer_->restWake.notify_all();
    if (mixer_->keeper.joinable())
        mixer_->keeper.join();
    SDL_AudioDeviceID id;
    {
        std::lock_guard opening(mixer_->deviceMutex);
        std::lock_guard lock(mixer_->mutex);
        id = mixer_->device;
        mixer_->device = 0;
    }
    if (id)
        SDL_CloseAudioDevice(id); // the callback has run for the last time
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<WaveDevice> SdlAudio::newDevice() { return std::make_unique<Player>(mixer_); }

bool SdlAudio::hasOutput() const
{
    std::lock_guard lock(mixer_->mutex);
    return mixer_->output;
}

bool SdlAudio::running() const
{
    std::lock_guard lock(mixer_->mutex);
    return mixer_->device != 0;
}

} // namespace sound
