#pragma once

namespace sound {

// Holds the calling (user-interface) thread; the program sleeps for real,
// tests advance a virtual clock.
class Pause {
public:
    virtual ~Pause() = default;
    virtual void hold(int milliseconds) = 0;
};

} // namespace sound
