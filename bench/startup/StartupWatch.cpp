// Start-up as a user sees it: from starting a program's process to the first picture of its
// window on the X display. Starts two programs in turn, PAIRS times each (the order alternating
// from pair to pair, so that both meet the same machine), after one untimed start of each, and
// prints every time, the medians and their ratio.
//
//   omtmu_startup_watch PAIRS MEASURED YARDSTICK
//
// It needs an X display without a window manager (xvfb-run gives one). A window's first picture
// is the first drawing the X server reports in it (the DAMAGE extension), watched from the moment
// the window is created, so no drawing is missed.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(30);

struct Display
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    std::uint8_t damageEvents = 0;
};

std::optional<Display> openDisplay()
{
    Display display;
    int screenNumber = 0;
    display.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(display.connection))
        return std::nullopt;
    const xcb_query_extension_reply_t *damage
        = xcb_get_extension_data(display.connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return std::nullopt;
    display.damageEvents = damage->first_event;
    std::free(xcb_damage_query_version_reply(display.connection,
                                             xcb_damage_query_version(display.connection,
                                                                      XCB_DAMAGE_MAJOR_VERSION,
                                                                      XCB_DAMAGE_MINOR_VERSION),
                                             nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    display.root = screens.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(display.connection);
    return display;
}

std::optional<xcb_generic_event_t *> nextEvent(const Display &display, Clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(display.connection))
            return event;
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(display.connection))
            return std::nullopt;
        pollfd wait {xcb_get_file_descriptor(display.connection), POLLIN, 0};
        poll(&wait, 1, int(left.count()));
    }
}

// Starts the program and returns the seconds until its first window first shows a picture.
std::optional<double> timeStart(const Display &display, const std::string &program)
{
    std::vector<xcb_damage_damage_t> watched;
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    std::optional<double> seconds;
    const Clock::time_point deadline = start + kTimeout;
    while (!seconds) {
        const std::optional<xcb_generic_event_t *> event = nextEvent(display, deadline);
        if (!event)
            break;
        const std::uint8_t type = (*event)->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(*event);
            const xcb_damage_damage_t damage = xcb_generate_id(display.connection);
            xcb_damage_create(display.connection, damage, created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(display.connection);
            watched.push_back(damage);
        } else if (type == display.damageEvents + XCB_DAMAGE_NOTIFY) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        std::free(*event);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    // Windows of the ended process are gone, and with them their damage objects; drain what the
    // server still reports about them.
    std::free(xcb_get_input_focus_reply(display.connection, xcb_get_input_focus(display.connection),
                                        nullptr));
    while (xcb_generic_event_t *rest = xcb_poll_for_event(display.connection))
        std::free(rest);
    if (!seconds)
        std::fprintf(stderr, "%s showed no window within %lld s\n", program.c_str(),
                     static_cast<long long>(kTimeout.count()));
    return seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s PAIRS MEASURED YARDSTICK\n", argv[0]);
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const std::string measured = argv[2];
    const std::string yardstick = argv[3];
    const std::optional<Display> display = openDisplay();
    if (!display) {
        std::fprintf(stderr, "needs an X display with the DAMAGE extension\n");
        return 1;
    }
    // The first start of each reads its files from disk; the user's second start does not.
    if (!timeStart(*display, measured) || !timeStart(*display, yardstick))
        return 1;
    std::vector<double> measuredTimes, yardstickTimes, ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        std::optional<double> a, b;
        if (pair % 2 == 0) {
            a = timeStart(*display, measured);
            b = timeStart(*display, yardstick);
        } else {
            b = timeStart(*display, yardstick);
            a = timeStart(*display, measured);
        }
        if (!a || !b)
            return 1;
        measuredTimes.push_back(*a);
        yardstickTimes.push_back(*b);
        ratios.push_back(*a / *b);
        std::printf("pair %2d  measured %6.1f ms  yardstick %6.1f ms  ratio %.3f\n", pair + 1,
                    *a * 1000, *b * 1000, *a / *b);
    }
    const double a = median(measuredTimes);
    const double b = median(yardstickTimes);
    std::printf("median  measured %6.1f ms  yardstick %6.1f ms  ratio of medians %.3f  median "
                "ratio %.3f\n",
                a * 1000, b * 1000, a / b, median(ratios));
    xcb_disconnect(display->connection);
    return 0;
}
