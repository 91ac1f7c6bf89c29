// The sound output's costs a click can feel: from "play" to the first
// frame handed to the device (on a running output, and on one that rests),
// and "open" of a typical clip.
//
// Runs on SDL's disk driver writing to /dev/null, paced like a device with
// the output's period; set SDL_AUDIODRIVER (and SDL_DISKAUDIO*) to measure
// another driver.

#include "sound/sdl_audio.h"
#include "support/wav_file.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A 16-bit PCM tone of the given length.
std::string writeClip(const std::string& name, int rate, int channels, std::size_t frames)
{
    std::vector<double> values;
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            values.push_back((8000 * std::sin(0.06 * static_cast<double>(i)) + 1000) / 32767);
    const std::string path = (fs::temp_directory_path() / ("esl-sound-bench-" + name)).string();
    soundtest::writeWav(path, {1, channels, rate, 16}, soundtest::pcm(values, 16));
    return path;
}

void chooseOutput()
{
    const int period = (sound::SdlAudio::kBufferFrames * 1000 + sound::SdlAudio::kRate - 1) /
                       sound::SdlAudio::kRate;
    ::setenv("SDL_AUDIODRIVER", "disk", 0);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    ::setenv("SDL_DISKAUDIODELAY", std::to_string(period).c_str(), 0);
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A waited play of a one-frame clip returns when the callback has handed
// that frame to the device, so its duration is the time from "play" to the
// first frame (plus the waiter's wake-up).  Each play starts at a random
// point of the output's period.
void BM_PlayToFirstFrame(benchmark::State& state)
{
    chooseOutput();
    sound::SdlAudio audio;
    if (!audio.hasOutput()) {
        state.SkipWithError("no audio output");
        return;
    }
    const std::string clip = writeClip("one-frame.wav", sound::SdlAudio::kRate, 1, 1);
    auto player = audio.newDevice();
    player->open(clip, false);

    const int periodUs = sound::SdlAudio::kBufferFrames * 1'000'000 / sound::SdlAudio::kRate;
    std::mt19937 random(1);
    std::uniform_int_distribution<int> phase(0, periodUs);
    double worst = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        player->prev(false);
        const auto start = Clock::now();
        player->play(true);
        const double ms = msSince(start);
        state.SetIterationTime(ms / 1000);
        worst = std::max(worst, ms);
    }
    state.counters["worst_ms"] = worst;
    player->close(false);
    fs::remove(clip);
}
BENCHMARK(BM_PlayToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

// A click on a resting output: "open", "prev" and a waited "play" of a
// one-frame clip, the output having rested since the last click.  The
// device is opened again by "open", so this is press to first frame when
// no clip has sounded for a while.
void BM_FirstFrameFromRest(benchmark::State& state)
{
    chooseOutput();
    sound::SdlAudio audio(std::chrono::milliseconds(20));
    if (!audio.hasOutput()) {
        state.SkipWithError("no audio output");
        return;
    }
    const std::string clip = writeClip("one-frame-rest.wav", sound::SdlAudio::kRate, 1, 1);
    auto player = audio.newDevice();
    double worst = 0;
    for (auto _ : state) {
        while (audio.running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // closed, not closing
        const auto start = Clock::now();
        player->open(clip, false);
        player->prev(false);
        player->play(true);
        const double ms = msSince(start);
        player->close(false);
        state.SetIterationTime(ms / 1000);
        worst = std::max(worst, ms);
    }
    state.counters["worst_ms"] = worst;
    fs::remove(clip);
}
BENCHMARK(BM_FirstFrameFromRest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// "open" of a one-second clip: read, decode, convert to the output's format.
// Arguments: the clip's rate and channels (22050 Hz mono is what the
// program's clips are).
void BM_Open(benchmark::State& state)
{
    chooseOutput();
    sound::SdlAudio audio;
    if (!audio.hasOutput()) {
        state.SkipWithError("no audio output");
        return;
    }
    const int rate = static_cast<int>(state.range(0));
    const int channels = static_cast<int>(state.range(1));
    const std::string clip = writeClip("open.wav", rate, channels, static_cast<std::size_t>(rate));
    auto player = audio.newDevice();
    double worst = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        player->open(clip, false);
        const double ms = msSince(start);
        state.SetIterationTime(ms / 1000);
        worst = std::max(worst, ms);
        player->close(false);
    }
    state.counters["worst_ms"] = worst;
    fs::remove(clip);
}
BENCHMARK(BM_Open)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"rate", "channels"})
    ->Args({22050, 1})
    ->Args({44100, 2})
    ->Args({8000, 1});

} // namespace

BENCHMARK_MAIN();
