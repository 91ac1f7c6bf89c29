/*
 * Runs one clip from open to close; without waitBeforePlay, "Play" returns at once, and only
 * afterPlay and the pause give the clip time before "Close" stops it.
 */
#include "sound/playback.h"

namespace sound {

void playbackSequence(MMControl& device, const std::string& clipPath,
                      PlaybackOptions options, Pause& pause,
                      const std::function<void()>& afterPlay)
{
    device.setFileName(clipPath);
    device.setCommand("Open");
    device.setCommand("Prev");
    if (options.waitBeforePlay)
        device.setWait(true);
    device.setCommand("Play");
    if (afterPlay)
        afterPlay();
    if (options.pause)
        pause.hold(kPauseMs);
    device.setWait(true);
    device.setCommand("Close");
}

} // namespace sound
