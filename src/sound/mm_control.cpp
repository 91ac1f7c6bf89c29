/*
 * Turns member writes into calls on the control's own player. Each setter reports its write
 * through memberWritten(); device type, file name and Wait are also kept here for setCommand() to
 * use. So DeviceType and FileName must be written before "Open", and Wait before the command it is
 * meant for.
 */
#include "sound/mm_control.h"

#include <algorithm>
#include <cctype>

namespace sound {
namespace {

bool sameText(std::string_view a, std::string_view b)
{
    // With both ends given, texts of different length never match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower() is undefined for negative values, which a plain char can hold.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

const char* boolText(bool v) { return v ? "True" : "False"; }

} // namespace

MMControl::MMControl(SoundBackend& backend) : player_(backend.newDevice()) {}

MMControl::~MMControl()
{
    // A control that goes with its screen releases what it still holds.
    player_->close(false);
}

void MMControl::setDeviceType(std::string_view deviceType)
{
    deviceType_ = deviceType;
    player_->memberWritten("DeviceType", deviceType);
}

void MMControl::setFileName(std::string_view fileName)
{
    fileName_ = fileName;
    player_->memberWritten("FileName", fileName);
}

void MMControl::setWait(bool wait)
{
    wait_ = wait;
    player_->memberWritten("Wait", boolText(wait));
}

void MMControl::setNotify(bool notify) { player_->memberWritten("Notify", boolText(notify)); }

void MMControl::setShareable(bool shareable)
{
    player_->memberWritten("Shareable", boolText(shareable));
}

void MMControl::setCommand(std::string_view command)
{
    player_->memberWritten("Command", command);
    // Taken before the reset, so that this command still gets the value.
    const bool wait = wait_;
    wait_ = false; // Wait holds for this one command only

    if (sameText(command, "Open")) {
        if (sameText(deviceType_, "WaveAudio"))
            player_->open(fileName_, wait);
        else
            player_->close(wait); // no player of that type: nothing is open
    } else if (sameText(command, "Prev")) {
        player_->prev(wait);
    } else if (sameText(command, "Play")) {
        player_->play(wait);
    } else if (sameText(command, "Close")) {
        player_->close(wait);
    }
}

} // namespace sound
