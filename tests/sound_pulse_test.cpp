// The real output through a real sound server: a private PulseAudio with a
// null sink, whose monitor is recorded while the program's own sound path
// plays clips.  Each clip must be heard at its length with no gap inside it,
// also when the output woke from rest for it.

#include "sound/playback.h"
#include "sound_support.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <numbers>

// POSIX leaves it to the program to declare this. Passing it on gives the children the variables
// set with setenv before they are spawned.
extern char** environ;

using namespace soundtest;

namespace {

// A child process, ended (SIGTERM) and waited for when it goes.
class Child {
public:
    // The commands given here begin with exec, so the program takes over the shell's process and
    // pid_ is its own; otherwise SIGTERM could end the shell alone.
    explicit Child(const std::string& shellCommand)
    {
        const char* argv[] = {"sh", "-c", shellCommand.c_str(), nullptr};
        if (::posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool alive() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    void stop()
    {
        // kill with 0 or -1 would signal a whole group of processes, not one child. The -1 set
        // below also turns the destructor's call into a no-op after an explicit stop.
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

Samples tone(double seconds)
{
    Samples out;
    for (std::size_t i = 0; i < framesOf(seconds); ++i) {
        const auto v = static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * 441 * static_cast<double>(i) / kRate));
        out.push_back(v);
        out.push_back(v);
    }
    return out;
}

bool quiet(const Samples& out, std::size_t frame) { return silent(out, frame, 1000); }

// Runs of sound separated by at least 100 ms of silence; inside each, the
// longest stretch of silence.
struct Heard {
    double seconds;
    double longestGapMs;
};

// Steps through alternating runs of sound and quiet, and ends a clip at a quiet run of 100 ms or
// more, or where the recording has no more sound. So 300 ms of sound, 5 ms of quiet and 200 ms of
// sound make one clip of 0.505 s with a gap of 5 ms.
std::vector<Heard> heardClips(const Samples& out)
{
    const std::size_t total = out.size() / kChannels;
    const std::size_t apart = framesOf(0.1);
    std::vector<Heard> clips;
    std::size_t f = 0;
    while (f < total) {
        while (f < total && quiet(out, f))
            ++f;
        if (f == total)
            break;
        const std::size_t first = f;
        std::size_t last = f, longest = 0;
        while (f < total) {
            std::size_t run = 0;
            while (f + run < total && quiet(out, f + run))
                ++run;
            // Quiet that lasts to the end of the recording is no gap, however short, so it stays
            // out of longest.
            if (f + run == total || run >= apart)
                break;
            if (run > 0)
                longest = std::max(longest, run);
            f += run;
            while (f < total && !quiet(out, f))
                ++f;
            last = f - 1;
        }
        f = last + 1;
        clips.push_back({secondsOf(last - first + 1), 1000 * secondsOf(longest)});
    }
    return clips;
}

TEST(PulseAudioServer, EveryClipIsHeardWholeWithoutGaps)
{
    if (std::system("command -v pulseaudio >/dev/null && command -v parec >/dev/null") != 0)
        GTEST_SKIP() << "pulseaudio and parec are not installed (tools/packages.txt)";
    TempDir dir;
    const std::string runtime = dir.file("runtime");
    fs::create_directories(runtime);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("HOME", dir.path().c_str(), 1);
    const std::string socket = runtime + "/pulse/native";
    ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);

    // -n skips the default start-up script, so the server has just the two modules loaded here;
    // --exit-idle-time=-1 keeps it up while no client is connected.
    Child server("exec pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit "
                 "-L 'module-null-sink sink_name=null' -L module-native-protocol-unix "
                 "--log-target=file:'" + dir.file("server.log") + "'");
    for (int i = 0; i < 100 && !fs::exists(socket) && server.alive(); ++i)
        sleepSeconds(0.05);
    if (!fs::exists(socket))
        GTEST_SKIP() << "the PulseAudio server did not start";

    // The format must match Samples and kRate, or the frame counts taken below would give wrong
    // lengths.
    Child recorder("exec parec -d null.monitor --format=s16le --rate=22050 --channels=2 --raw "
                   "--latency-msec=20 >'" + dir.file("heard.raw") + "'");
    sleepSeconds(0.5);
    ASSERT_TRUE(recorder.alive()) << "parec could not record the sink's monitor";

    ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    const std::vector<double> lengths = {0.3, 0.8, 0.5, 1.2};
    {
        sound::SdlAudio audio(std::chrono::milliseconds(300));
        ASSERT_TRUE(audio.hasOutput()) << "no output on the server";
        sound::MMControl control(audio);
        setUp(control);
        SleepPause pause;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const std::string clip = dir.file("word" + std::to_string(i) + ".wav");
            writeOutputClip(clip, tone(lengths[i]));
            sound::playbackSequence(control, clip, {true, false}, pause);
            // 0.2 s is within the 300 ms given to SdlAudio and 0.6 s is beyond it, so clip 2 has
            // to wake the output. Both exceed the 100 ms that heardClips needs to tell clips
            // apart.
            sleepSeconds(i % 2 ? 0.6 : 0.2); // the output rests after some of them
        }
    }
    // The last sound may still be on its way through the server and parec; stopping at once could
    // cut the end of the last clip.
    sleepSeconds(0.3);
    recorder.stop();

    std::ifstream in(dir.file("heard.raw"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Samples out(bytes.size() / sizeof(std::int16_t));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(std::int16_t));

    const std::vector<Heard> heard = heardClips(out);
    std::string seen;
    for (const Heard& h : heard)
        seen += " " + std::to_string(h.seconds) + " s (gap " + std::to_string(h.longestGapMs) + " ms)";
    ASSERT_EQ(heard.size(), lengths.size()) << "clips heard:" << seen;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE("clip " + std::to_string(i));
        EXPECT_NEAR(heard[i].seconds, lengths[i], 0.02);
        // The limit is not zero because the sine passes through zero twice a cycle, and frames
        // there can count as quiet.
        EXPECT_LT(heard[i].longestGapMs, 1.0) << "a gap inside the clip";
    }
}

} // namespace
