/* Key-to-pixels latency of an X client: types TEXT into the focused window
 * with XTest at typing speed and, for every key press, times how long it takes
 * until the pixels of the typing area of WINDOW change on screen.
 *
 * The DAMAGE extension reports every drawing into the window; a report that
 * touches the typing area is followed by a look at that area's pixels
 * (XGetImage), compared with what the area showed before the key went down.
 * The key's latency is the time from sending the key to the report after
 * which the pixels differ. A key after which nothing changes within the
 * time-out is a miss, never a fast key.
 *
 * Usage: key_latency WINDOW X Y WIDTH HEIGHT TEXT
 *   WINDOW  the window's id (decimal or 0x hex); X Y WIDTH HEIGHT the typing
 *           area in the window's coordinates
 *   TEXT    the characters typed (letters, digits, space; a line break is
 *           Return)
 * Environment: INTERVAL_MS (150: the mean time from one key press to the
 *   next, about 400 strokes a minute), JITTER_MS (30: each interval is drawn
 *   evenly from INTERVAL_MS +- JITTER_MS, so keys do not keep step with a
 *   program's timers), HOLD_MS (40: how long a key is held), TIMEOUT_MS (2000),
 *   QUIET_MS (50: before a key the area must have been left alone that long,
 *   so that a slow program's late drawing of one key is not counted as the
 *   next key's; a program that draws all the time gets the key at most
 *   INTERVAL_MS late).
 * Output: one line per key on standard output, the latency in microseconds
 * or "miss"; a summary on standard error. Exit status 0 when every key showed
 * a change, 3 when some did not, 1 on errors. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long env_ms(const char* name, long fallback) {
    const char* value = getenv(name);
    return value && *value ? strtol(value, NULL, 10) : fallback;
}

static long long now_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static int caught_error;
static int note_error(Display* display, XErrorEvent* error) {
    (void)display;
    caught_error = error->error_code;
    return 0;
}

struct area {
    Window window;
    int x, y, width, height;
};

/* The area's pixels, or NULL when the window cannot be read (gone, unmapped). */
static XImage* grab(Display* display, const struct area* area) {
    caught_error = 0;
    XImage* image = XGetImage(display, area->window, area->x, area->y, (unsigned)area->width,
                              (unsigned)area->height, AllPlanes, ZPixmap);
    if (caught_error && image) {
        XDestroyImage(image);
        return NULL;
    }
    return image;
}

static int same_pixels(const XImage* a, const XImage* b) {
    const int row = a->width * a->bits_per_pixel / 8;
    for (int y = 0; y < a->height; ++y)
        if (memcmp(a->data + (long)y * a->bytes_per_line, b->data + (long)y * b->bytes_per_line, (size_t)row) != 0)
            return 0;
    return 1;
}

static int touches(const XRectangle* r, const struct area* area) {
    return r->x < area->x + area->width && area->x < r->x + r->width && r->y < area->y + area->height &&
           area->y < r->y + r->height;
}

/* Reads the events that are there without waiting. */
static void drain(Display* display) {
    XSync(display, False);
    XEvent event;
    while (XPending(display))
        XNextEvent(display, &event);
}

/* When a drawing last touched the typing area, as far as read. */
static long long last_drawing;

/* Reads the events as they come until `not_before` and until no drawing has
 * touched the area for `quiet` µs, at most until `deadline`: a key is not
 * sent before the drawing of the one before it has ended, so that a slow
 * program's late drawing is not counted as the next key's. */
static void wait_idle(Display* display, int damage_event, const struct area* area, long long not_before,
                      long long quiet, long long deadline) {
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        const long long now = now_us();
        if ((now >= not_before && now - last_drawing >= quiet) || now >= deadline)
            return;
        if (!XPending(display)) {
            long long until = not_before > last_drawing + quiet ? not_before : last_drawing + quiet;
            if (until > deadline)
                until = deadline;
            poll(&connection, 1, (int)((until - now + 999) / 1000));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damage_event + XDamageNotify &&
            touches(&((const XDamageNotifyEvent*)&event)->area, area))
            last_drawing = now_us();
    }
}

/* Waits for the first damage report after which the area differs from
 * `before`; returns its time, or 0 when none came by `deadline`. */
static long long wait_for_change(Display* display, int damage_event, const struct area* area, const XImage* before,
                                 long long deadline) {
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        if (!XPending(display)) {
            const long long left = deadline - now_us();
            if (left <= 0)
                return 0;
            poll(&connection, 1, (int)((left + 999) / 1000));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damage_event + XDamageNotify)
            continue;
        const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
        if (!touches(&damage->area, area))
            continue;
        const long long seen = now_us();
        last_drawing = seen;
        XImage* after = grab(display, area);
        if (!after)
            return 0;
        const int changed = !same_pixels(before, after);
        XDestroyImage(after);
        if (changed)
            return seen;
    }
}

static int keycode_for(Display* display, char ch, int* shifted) {
    char name[2] = {ch, 0};
    KeySym keysym = ch == ' ' ? XK_space : ch == '\n' ? XK_Return : XStringToKeysym(name);
    if (keysym == NoSymbol)
        return 0;
    const KeyCode code = XKeysymToKeycode(display, keysym);
    *shifted = code && XkbKeycodeToKeysym(display, code, 0, 0) != keysym;
    return code;
}

int main(int argc, char* argv[]) {
    if (argc != 7) {
        fprintf(stderr, "usage: key_latency WINDOW X Y WIDTH HEIGHT TEXT\n");
        return 1;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "key_latency: cannot open the display\n");
        return 1;
    }
    int damage_event, damage_error, xtest_event, xtest_error, major, minor;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error) ||
        !XTestQueryExtension(display, &xtest_event, &xtest_error, &major, &minor)) {
        fprintf(stderr, "key_latency: the X server lacks DAMAGE or XTEST\n");
        return 1;
    }
    XSetErrorHandler(note_error);
    struct area area = {(Window)strtoul(argv[1], NULL, 0), atoi(argv[2]), atoi(argv[3]), atoi(argv[4]),
                        atoi(argv[5])};
    const char* text = argv[6];
    const long interval = env_ms("INTERVAL_MS", 150), jitter = env_ms("JITTER_MS", 30);
    const long hold = env_ms("HOLD_MS", 40), timeout = env_ms("TIMEOUT_MS", 2000);
    const long quiet = env_ms("QUIET_MS", 50);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);

    XDamageCreate(display, area.window, XDamageReportRawRectangles);
    XSync(display, False);
    if (caught_error) {
        fprintf(stderr, "key_latency: no window %s\n", argv[1]);
        return 1;
    }
    srand(17);
    int keys = 0, misses = 0;
    long long next = now_us();
    for (const char* c = text; *c; ++c) {
        int shifted = 0;
        const int code = keycode_for(display, *c, &shifted);
        if (!code) {
            fprintf(stderr, "key_latency: no key types '%c'\n", *c);
            return 1;
        }
        wait_idle(display, damage_event, &area, next, quiet * 1000, next + interval * 1000);
        drain(display);
        XImage* before = grab(display, &area);
        if (!before) {
            fprintf(stderr, "key_latency: the typing area cannot be read\n");
            return 1;
        }
        drain(display);
        if (shifted)
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        const long long sent = now_us();
        XTestFakeKeyEvent(display, (unsigned)code, True, CurrentTime);
        XFlush(display);
        next = sent + (interval - jitter + (jitter > 0 ? rand() % (2 * jitter + 1) : 0)) * 1000;
        const long long seen = wait_for_change(display, damage_event, &area, before, sent + timeout * 1000);
        XDestroyImage(before);
        ++keys;
        if (seen) {
            printf("%lld\n", seen - sent);
        } else {
            printf("miss\n");
            fprintf(stderr, "key_latency: key %d ('%c') changed nothing\n", keys, *c == '\n' ? '/' : *c);
            ++misses;
        }
        wait_idle(display, damage_event, &area, sent + hold * 1000, 0, sent + hold * 1000);
        XTestFakeKeyEvent(display, (unsigned)code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
        XFlush(display);
        if (now_us() > next)
            next = now_us() + (interval - jitter) * 1000;
    }
    fflush(stdout);
    fprintf(stderr, "key_latency: %d keys, %d without a change\n", keys, misses);
    XCloseDisplay(display);
    return misses ? 3 : 0;
}
