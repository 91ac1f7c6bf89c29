#pragma once

#include "sound/wave_device.h"

#include <memory>
#include <string>
#include <string_view>

namespace sound {

// The multimedia control as the screens drive it: members are written,
// never read back, and writing a command's name to Command runs it at once.
// Wait True makes the next command (any command) return only when it has
// finished; after that command the control is back to not waiting.
class MMControl {
public:
    explicit MMControl(SoundBackend& backend);
    ~MMControl();

    MMControl(const MMControl&) = delete;
    MMControl& operator=(const MMControl&) = delete;

    void setDeviceType(std::string_view deviceType);
    void setFileName(std::string_view fileName);
    void setWait(bool wait);
    void setNotify(bool notify);
    void setShareable(bool shareable);
    // "Open", "Prev", "Play" or "Close" (letter case as MCI: ignored).
    // Anything else does nothing but spend a pending Wait.
    void setCommand(std::string_view command);

private:
    std::unique_ptr<WaveDevice> player_;
    std::string deviceType_;
    std::string fileName_;
    bool wait_ = false;
};

} // namespace sound
