// Fuzzing the sound input: bytes on disk as a clip file, read to its end
// the way the audio callback reads it, then sent through the control's
// commands on a silent output.

#include "sound/mm_control.h"
#include "sound/sdl_audio.h"
#include "sound/wave_stream.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One file, written anew for every input.
const std::string& clipFile()
{
    static const std::string path = [] {
        std::string pattern = "/tmp/esl-sound-fuzz-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0)
            ::close(fd);
        return pattern;
    }();
    static const bool removedAtExit = [] {
        std::atexit([] { std::remove(clipFile().c_str()); });
        return true;
    }();
    (void)removedAtExit;
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = clipFile();
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }

    // Up to 5 s of the clip as the output hears it, then its start again.
    if (auto stream = sound::WaveStream::open(path, sound::SdlAudio::kRate, sound::SdlAudio::kChannels)) {
        std::int16_t buffer[sound::SdlAudio::kBufferFrames * sound::SdlAudio::kChannels];
        std::size_t total = 0;
        while (total < 5 * sound::SdlAudio::kRate) {
            const std::size_t got = stream->read(buffer, sound::SdlAudio::kBufferFrames);
            total += got;
            if (got < sound::SdlAudio::kBufferFrames)
                break;
        }
        stream->rewind();
        stream->read(buffer, sound::SdlAudio::kBufferFrames);
    }

    // The program's own road: the commands of a word click.
    static sound::SdlAudio audio(std::chrono::hours(1));
    static sound::MMControl control(audio);
    static const bool setUp = [] {
        control.setNotify(false);
        control.setWait(true);
        control.setShareable(false);
        control.setDeviceType("WaveAudio");
        return true;
    }();
    (void)setUp;
    control.setFileName(path);
    control.setCommand("Open");
    control.setCommand("Prev");
    control.setCommand("Play");
    control.setWait(true);
    control.setCommand("Close");
    return 0;
}
