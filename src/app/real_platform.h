#pragma once

#include "app/platform.h"

#include <chrono>

namespace app {

// A real blocking sleep of the user-interface thread.
class SleepPause : public sound::Pause {
public:
    void hold(int milliseconds) override;
};

// Seconds since the program started, from the steady clock.
class SteadyClock : public Clock {
public:
    float seconds() override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The folder that holds the program's executable.
std::string executableDirectory();

} // namespace app
