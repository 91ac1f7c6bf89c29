#pragma once

#include "app/platform.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fake {

// Milliseconds that only move when a test (or a waited fake command) says so.
class VirtualClock : public app::Clock {
public:
    double nowMs = 0;
    void advance(double ms) { nowMs += ms; }
    float seconds() override { return static_cast<float>(nowMs / 1000.0); }
};

class VirtualPause : public sound::Pause {
public:
    VirtualPause(VirtualClock& clock, std::vector<std::string>& log) : clock_(clock), log_(log) {}
    void hold(int milliseconds) override;
    int holds = 0;

private:
    VirtualClock& clock_;
    std::vector<std::string>& log_;
};

// A recording stand-in for the wave-audio player.  Every member write is
// logged as "Name=Value" and every command as "Open", "Play waited", ...
// (the Command write itself is not logged twice).  Clips are known by file
// name (the last path component) with a length; any other file is missing
// and its "Open" fails.  Playback runs on the virtual clock.
class RecordingSound : public sound::SoundBackend {
public:
    explicit RecordingSound(VirtualClock& clock, std::vector<std::string>& log)
        : clock_(clock), log_(log)
    {
    }

    void addClip(const std::string& fileName, double lengthMs) { clips_[fileName] = lengthMs; }

    struct Heard {
        std::string file; // last path component
        double startMs;
        double ms; // how much of it sounded
    };
    std::vector<Heard> heard;
    std::vector<std::string> opened; // full paths given to every "Open"

    std::unique_ptr<sound::WaveDevice> newDevice() override;

private:
    friend class RecordingDevice;
    VirtualClock& clock_;
    std::vector<std::string>& log_;
    std::map<std::string, double> clips_;
};

// One fake platform for a test: clock, pause and sound share one log.
struct Platform {
    std::vector<std::string> log;
    VirtualClock clock;
    VirtualPause pause{clock, log};
    RecordingSound sound{clock, log};
    app::Platform platform{sound, pause, clock, "/clips"};

    // The log without member writes other than FileName and Wait: the lines
    // that show a playback sequence.
    std::vector<std::string> sequence() const;
    // The sequence lines after the first `mark` of them.
    std::vector<std::string> sequenceSince(std::size_t mark) const;
};

} // namespace fake
