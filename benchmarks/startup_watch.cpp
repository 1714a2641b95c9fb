// Starts a program and reports how long it took until a window with the given caption was mapped
// on the X display (milliseconds from just before exec), then, after a pause, the program's
// resident memory (KiB); then ends the program. Output: "<milliseconds> <KiB>".
// Usage: startup_watch CAPTION PAUSE_MS PROGRAM [ARGS...]

#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool HasCaption(Display* display, Window window, const char* caption) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = std::strcmp(name, caption) == 0;
    XFree(name);
    return same;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_watch CAPTION PAUSE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const char* caption = argv[1];
    const int pauseMs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_watch: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    double mappedMs = -1;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (mappedMs < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && HasCaption(display, event.xmap.window, caption)) {
                mappedMs = std::chrono::duration<double, std::milli>(
                               std::chrono::steady_clock::now() - start)
                               .count();
                break;
            }
        }
        if (mappedMs >= 0)
            break;
        const double waited =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (waited > 30 || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_watch: no window \"%s\" appeared\n", caption);
            kill(pid, SIGKILL);
            return 1;
        }
        poll(&fd, 1, 5);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    const long rss = ResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.1f %ld\n", mappedMs, rss);
    XCloseDisplay(display);
    return 0;
}
