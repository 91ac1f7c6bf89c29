/*
 * Plays clips on a virtual clock, so that a test can check what sounded, when and for how long
 * without waiting. Commands and pauses append to the log they were given by reference. Nothing
 * fires when a clip ends: an unwaited play stays marked as playing until a later Open, Prev, Play
 * or Close on the same device works out from the clock how much of it sounded and adds that to
 * heard. A waited Play moves the clock to the clip's end itself.
 */
#include "support/fake_platform.h"

#include <algorithm>

namespace fake {

void VirtualPause::hold(int milliseconds)
{
    ++holds;
    log_.push_back("pause " + std::to_string(milliseconds));
    clock_.advance(milliseconds);
}

class RecordingDevice : public sound::WaveDevice {
public:
    explicit RecordingDevice(RecordingSound& owner) : owner_(owner) {}

    void memberWritten(std::string_view member, std::string_view value) override
    {
        if (member != "Command")
            owner_.log_.push_back(std::string(member) + "=" + std::string(value));
    }

    void open(const std::string& path, bool wait) override
    {
        log("Open", wait);
        owner_.opened.push_back(path);
        // Comes before the lookup: a clip still playing enters heard under its old name and
        // length, and a missing file leaves the device closed.
        release();
        const auto slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const auto it = owner_.clips_.find(name);
        if (it == owner_.clips_.end())
            return; // missing: nothing is open
        open_ = true;
        file_ = name;
        length_ = it->second;
        position_ = 0;
    }

    void prev(bool wait) override
    {
        log("Prev", wait);
        finish(); // as a seek does: a clip still playing stops
        if (open_)
            position_ = 0;
    }

    void play(bool wait) override
    {
        log("Play", wait);
        // A 500 ms clip begun at 0 is over at 600: its position becomes 500, the end, and this
        // Play does nothing until a Prev rewinds.
        catchUp();
        if (!open_ || position_ >= length_)
            return;
        if (!playing_) {
            playing_ = true;
            startMs_ = owner_.clock_.nowMs;
            startPosition_ = position_;
        }
        // A 1000 ms clip begun at 0 and waited for at 300 moves the clock by 700.
        if (wait) {
            // Also when already playing: a waited play returns at the end.
            owner_.clock_.advance(startMs_ + (length_ - startPosition_) - owner_.clock_.nowMs);
            finish();
        }
    }

    void close(bool wait) override
    {
        log("Close", wait);
        release();
    }

private:
    void log(const char* command, bool wait)
    {
        owner_.log_.push_back(std::string(command) + (wait ? " waited" : ""));
    }

    // An unwaited play that has reached its end by the virtual now is over.
    void catchUp()
    {
        if (playing_ && owner_.clock_.nowMs - startMs_ >= length_ - startPosition_)
            finish();
    }

    // Brings an unwaited play up to the virtual now.
    void finish()
    {
        if (!playing_)
            return;
        // Capped below at what was left to play: 600 ms after its start a 500 ms clip counts 500.
        const double elapsed = owner_.clock_.nowMs - startMs_;
        const double ms = std::min(elapsed, length_ - startPosition_);
        owner_.heard.push_back({file_, startMs_, ms});
        position_ = startPosition_ + ms;
        playing_ = false;
    }

    void release()
    {
        finish();
        open_ = false;
    }

    RecordingSound& owner_;
    bool open_ = false;
    bool playing_ = false;
    std::string file_;
    double length_ = 0;
    double position_ = 0;
    double startMs_ = 0;
    double startPosition_ = 0;
};

std::unique_ptr<sound::WaveDevice> RecordingSound::newDevice()
{
    return std::make_unique<RecordingDevice>(*this);
}

std::vector<std::string> Platform::sequence() const
{
    std::vector<std::string> out;
    for (const auto& line : log) {
        const bool member = line.find('=') != std::string::npos;
        if (!member || line.rfind("FileName=", 0) == 0 || line.rfind("Wait=", 0) == 0)
            out.push_back(line);
    }
    return out;
}

std::vector<std::string> Platform::sequenceSince(std::size_t mark) const
{
    const auto all = sequence();
    // A mark past the end gives an empty list instead of an iterator out of range.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
}

} // namespace fake
