/* Start-up of an X client as the user sees it: waits until a top-level
 * window whose name is NAME (any name when NAME is empty) has been mapped and
 * drawn into, and prints the wall-clock time of that first drawing in
 * microseconds since the epoch (the clock of bash's EPOCHREALTIME).
 *
 * Started before the program, it watches every new top-level window of the
 * display: a DAMAGE object made when the window is created reports its first
 * drawing. Prints "ready" on standard error once it watches, so the caller
 * starts the program after that.
 *
 * Usage: first_paint NAME TIMEOUT_S
 * Exit status 0 with the time printed, 2 when nothing came before the
 * time-out, 1 on errors. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long long wall_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static int ignore_error(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

#define MAX_WINDOWS 256
static Window mapped[MAX_WINDOWS];
static int mapped_count;

static int name_matches(Display* display, Window window, const char* name) {
    if (!*name)
        return 1;
    XTextProperty property;
    int matches = 0;
    if (XGetWMName(display, window, &property) && property.value) {
        matches = strcmp((const char*)property.value, name) == 0;
        XFree(property.value);
    }
    if (!matches) {
        char* fetched = NULL;
        if (XFetchName(display, window, &fetched) && fetched) {
            matches = strcmp(fetched, name) == 0;
            XFree(fetched);
        }
    }
    return matches;
}

static int is_mapped_match(Window window) {
    for (int i = 0; i < mapped_count; ++i)
        if (mapped[i] == window)
            return 1;
    return 0;
}

int main(int argc, char* argv[]) {
    if (argc != 3) {
        fprintf(stderr, "usage: first_paint NAME TIMEOUT_S\n");
        return 1;
    }
    const char* name = argv[1];
    const long long deadline = wall_us() + atoll(argv[2]) * 1000000;
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_paint: cannot open the display\n");
        return 1;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "first_paint: the X server lacks DAMAGE\n");
        return 1;
    }
    XSetErrorHandler(ignore_error);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    fprintf(stderr, "ready\n");
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        if (!XPending(display)) {
            const long long left = deadline - wall_us();
            if (left <= 0)
                return 2;
            poll(&connection, 1, (int)((left + 999) / 1000));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && event.xmap.event == root) {
            /* A window made before the watch began gets its DAMAGE object
             * only now; it has not been drawn since it was mapped. */
            if (name_matches(display, event.xmap.window, name) && mapped_count < MAX_WINDOWS)
                mapped[mapped_count++] = event.xmap.window;
        } else if (event.type == damage_event + XDamageNotify) {
            const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
            const long long seen = wall_us();
            XDamageSubtract(display, damage->damage, None, None);
            XFlush(display);
            if (is_mapped_match(damage->drawable)) {
                printf("%lld\n", seen);
                return 0;
            }
        }
    }
}
