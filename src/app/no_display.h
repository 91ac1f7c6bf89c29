#pragma once

namespace app {

// Held while the application object is made.  Qt ends a program whose
// display cannot be opened with an abort and several lines of advice; here
// it ends with one line on stderr and status 1 instead.  Other messages Qt
// gives meanwhile are passed on when the guard goes.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();

    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

} // namespace app
