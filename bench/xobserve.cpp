// Watches a program from outside for the benchmark (bench/run): starts it,
// and reports on stdout, in milliseconds since its start, when each of its
// windows is mapped and first painted (X DAMAGE on the root window), when
// its sound starts and stops (SDL's disk driver writing into a FIFO that
// this tool reads), and clicks it on command (XTEST), so that a press and
// what follows are timed on one clock.
//
//   xobserve FIFO -- PROGRAM [ARGS...]
//
// The program is started with SDL_AUDIODRIVER=disk writing into FIFO.
// Commands on stdin: "click X Y", "quit".  Lines on stdout:
//   pid PID | map WINDOW MS | paint WINDOW MS | unmap WINDOW MS |
//   press MS | sound-on MS | sound-off MS | exit STATUS
// Sound times are when the disk driver handed the buffer that holds the
// first (last) sounding frame to its file.  Its 4 KiB buffers go through
// stdio, which writes the first of a file at once and then the others in
// twos, each odd one held back until the even one after it is written; so
// a buffer's arrival is put back by the buffers handed after it, at the
// pace they come.  The FIFO is held open for writing here too: the
// programs' output rests (closes its file) and wakes again (a new file,
// the pattern anew), and the stream simply goes on.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double start = 0;

void report(const char* what, double at) { std::printf("%s %.3f\n", what, at - start); }

constexpr int kBufferFrames = 1024;                 // the programs' output: 1024 frames,
constexpr int kBufferBytes = kBufferFrames * 2 * 2; // stereo, 16 bit, 22050 Hz
constexpr double kRestGapMs = 1000;                 // a longer silence of the FIFO: a new file
constexpr int kLoud = 64;                           // a sample above this sounds

struct Window {
    int x, y, w, h;
    bool painted;
};

// The FIFO's stream: offsets of sounding frames and when they were handed.
class Sound {
public:
    void arrived(const std::int16_t* samples, std::size_t count, double at)
    {
        if (!arrivals_.empty() && at - arrivals_.back().at > kRestGapMs) {
            fileStart_ = offset_;
            arrivals_.clear();
        }
        const std::uint64_t endOffset = offset_ + count * 2;
        arrivals_.push_back({at, endOffset});
        if (arrivals_.size() > 64)
            arrivals_.erase(arrivals_.begin());
        for (std::size_t i = 0; i + 1 < count; i += 2) {
            const bool loud = std::abs(samples[i]) > kLoud || std::abs(samples[i + 1]) > kLoud;
            const std::uint64_t at_offset = offset_ + i * 2;
            if (loud && !on_) {
                on_ = true;
                report("sound-on", handed(at_offset, endOffset, at));
            } else if (!loud && on_) {
                on_ = false;
                report("sound-off", handed(at_offset - 4, endOffset, at));
            }
        }
        offset_ = endOffset;
    }

private:
    struct Arrival {
        double at;
        std::uint64_t endOffset;
    };

    // Milliseconds per buffer: the pace of this file's buffers lately.
    double bufferMs() const
    {
        if (arrivals_.size() < 4)
            return kBufferFrames * 1000.0 / 22050;
        const double buffers =
            static_cast<double>(arrivals_.back().endOffset - arrivals_.front().endOffset) / kBufferBytes;
        return (arrivals_.back().at - arrivals_.front().at) / buffers;
    }

    double handed(std::uint64_t offset, std::uint64_t endOffset, double arrival) const
    {
        const std::uint64_t buffer = (offset - fileStart_) / kBufferBytes;
        const std::uint64_t last = (endOffset - fileStart_ + kBufferBytes - 1) / kBufferBytes - 1;
        // An odd buffer that came last went out when the next was handed.
        const double later = static_cast<double>(last - std::min(buffer, last)) + (last % 2 == 1 ? 1 : 0);
        return arrival - later * bufferMs();
    }

    std::uint64_t offset_ = 0;
    std::uint64_t fileStart_ = 0;
    bool on_ = false;
    std::vector<Arrival> arrivals_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: xobserve FIFO -- PROGRAM [ARGS...]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const char* fifo = argv[1];

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "xobserve: no display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_query_extension_reply_t* damageExt = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damageExt || !damageExt->present) {
        std::fprintf(stderr, "xobserve: no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_damage_damage_t damage = xcb_generate_id(x);
    xcb_damage_create(x, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    ::unlink(fifo);
    if (::mkfifo(fifo, 0600) != 0) {
        std::perror("xobserve: mkfifo");
        return 2;
    }
    const int audio = ::open(fifo, O_RDWR | O_NONBLOCK);

    start = nowMs();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", fifo, 1);
        ::execvp(argv[3], argv + 3);
        std::_Exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(child));

    std::map<xcb_window_t, Window> windows;
    Sound sound;
    std::vector<std::int16_t> samples(65536 / 2);
    std::string input;
    bool running = true;
    while (running) {
        pollfd fds[3] = {{xcb_get_file_descriptor(x), POLLIN, 0}, {0, POLLIN, 0}, {audio, POLLIN, 0}};
        ::poll(fds, 3, 50);
        const double at = nowMs();

        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                Window w{0, 0, 0, 0, false};
                if (auto* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, map->window), nullptr)) {
                    w = {g->x, g->y, g->width, g->height, false};
                    std::free(g);
                }
                windows[map->window] = w;
                std::printf("map 0x%x %.3f %dx%d\n", map->window, at - start, w.w, w.h);
            } else if (type == XCB_UNMAP_NOTIFY) {
                const auto* unmap = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
                windows.erase(unmap->window);
                std::printf("unmap 0x%x %.3f\n", unmap->window, at - start);
            } else if (type == damageExt->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                for (auto& [id, w] : windows) {
                    const bool meets = d->area.x < w.x + w.w && w.x < d->area.x + d->area.width &&
                                       d->area.y < w.y + w.h && w.y < d->area.y + d->area.height;
                    if (!w.painted && meets) {
                        w.painted = true;
                        std::printf("paint 0x%x %.3f\n", id, at - start);
                    }
                }
            }
            std::free(event);
        }

        if (fds[2].revents & POLLIN) {
            for (;;) {
                const ssize_t n = ::read(audio, samples.data(), samples.size() * 2);
                if (n <= 0)
                    break;
                sound.arrived(samples.data(), static_cast<std::size_t>(n) / 2, at);
            }
        }

        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char chunk[256];
            const ssize_t n = ::read(0, chunk, sizeof chunk);
            if (n <= 0)
                running = false;
            else
                input.append(chunk, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = input.find('\n')) != std::string::npos; input.erase(0, nl + 1)) {
                const std::string line = input.substr(0, nl);
                int px = 0, py = 0;
                if (std::sscanf(line.c_str(), "click %d %d", &px, &py) == 2) {
                    xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                                        static_cast<std::int16_t>(px), static_cast<std::int16_t>(py), 0);
                    xcb_flush(x);
                    report("press", nowMs());
                    xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
                    xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
                    xcb_flush(x);
                } else if (line == "quit") {
                    running = false;
                }
            }
        }

        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            std::printf("exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
            ::close(audio);
            ::unlink(fifo);
            return 0;
        }
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::printf("exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    ::close(audio);
    ::unlink(fifo);
    return 0;
}
