// Times a program's start to its first window on the screen: forks it and waits for the first map.
//
// Usage: first_window DIRECTORY LOG PROGRAM [ARGUMENTS...]
// Runs PROGRAM in DIRECTORY with no input and its output appended to LOG. It watches the X server's root
// window (the display of $DISPLAY) for the first window mapped after the fork, a window manager's frame
// or a window of the program's own, and prints "MILLISECONDS PID" once it is there. The program is left
// running.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: first_window DIRECTORY LOG PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first_window: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the watch is in place before the program starts.
    if (xcb_generic_error_t *error
        = xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "first_window: cannot watch the root window (error %d)\n", error->error_code);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_window: fork");
        return 2;
    }
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(argv[2], O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (in < 0 || out < 0 || chdir(argv[1]) != 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0
            || dup2(out, 2) < 0)
            _exit(127);
        close(xcb_get_file_descriptor(x));
        execv(argv[3], argv + 3);
        _exit(127);
    }
    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            const std::chrono::duration<double, std::milli> elapsed
                = std::chrono::steady_clock::now() - start;
            std::printf("%.1f %d\n", elapsed.count(), int(child));
            xcb_disconnect(x);
            return 0;
        }
    }
    std::fprintf(stderr, "first_window: the X connection ended\n");
    return 1;
}
