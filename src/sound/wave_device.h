#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sound {

// The wave-audio player behind one multimedia control.  The control keeps
// its members and the one-shot Wait; the player only carries out commands.
// Every command may fail (missing or undecodable file, no audio output);
// a failure is silent and leaves the player usable for the next "open".
class WaveDevice {
public:
    virtual ~WaveDevice() = default;

    // Each write of a member of the control, in order (name as the control
    // spells it, value as text: "True"/"False" for Booleans).  The real
    // player has no use for it; a recorder logs it.
    virtual void memberWritten(std::string_view member, std::string_view value)
    {
        (void)member;
        (void)value;
    }

    // Opens the file, ready to play from its start.  An open player is
    // closed first.
    virtual void open(const std::string& path, bool wait) = 0;
    // Puts the play position back to the start of the clip.
    virtual void prev(bool wait) = 0;
    // Plays from the position to the end.  Waited: returns once the last
    // sample has been heard; otherwise at once, the clip sounding on.
    virtual void play(bool wait) = 0;
    // Stops a clip still playing and releases it.
    virtual void close(bool wait) = 0;
};

// The program's sound output: one for the whole run, shared by every
// multimedia control, each of which gets a player of its own from it.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual std::unique_ptr<WaveDevice> newDevice() = 0;
};

} // namespace sound
