/* A pointer for a Wayland compositor that has no input device: it creates a virtual pointer through the
 * compositor's virtual-pointer protocol and plays the commands read from its standard input, one a line:
 *
 *   move X Y     the pointer to (X, Y) in the compositor's layout, of WIDTH x HEIGHT pixels
 *   press B      presses button B (1 left, 2 middle, 3 right)
 *   release B    lets it go
 *   wheel N      turns the wheel N notches, towards the user (down) when N is positive, away from them when negative
 *
 * It answers each command with "ok" once the compositor has taken it in (a round trip), or with "error ..." and
 * goes on. It ends at the end of its input.
 *
 *   tallimo-virtual-pointer WIDTH HEIGHT     (WAYLAND_DISPLAY names the compositor)
 */

#include "virtual-pointer-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

struct globals {
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_manager_v1 *manager;
};

static void global_added(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                         uint32_t version)
{
    struct globals *globals = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static uint32_t now_ms(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static int button_code(unsigned button)
{
    switch (button) {
    case 1:
        return BTN_LEFT;
    case 2:
        return BTN_MIDDLE;
    case 3:
        return BTN_RIGHT;
    default:
        return -1;
    }
}

/* Plays one command line; returns NULL when done or what was wrong with it. */
static const char *play(struct zwlr_virtual_pointer_v1 *pointer, const char *line, unsigned width, unsigned height)
{
    unsigned x, y, button;
    int notches;
    if (sscanf(line, "move %u %u", &x, &y) == 2) {
        if (x > width || y > height)
            return "outside the layout";
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
    } else if (sscanf(line, "press %u", &button) == 1 || sscanf(line, "release %u", &button) == 1) {
        const int code = button_code(button);
        if (code < 0)
            return "no such button";
        const int pressed = strncmp(line, "press", 5) == 0;
        zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)code,
                                       pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (sscanf(line, "wheel %d", &notches) == 1) {
        /* A wheel's notches come as whole steps along the vertical axis, with the distance a desktop's wheel
         * usually gives for each (15), positive downwards. */
        zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
        zwlr_virtual_pointer_v1_axis_discrete(pointer, now_ms(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                              wl_fixed_from_int(15 * notches), notches);
    } else {
        return "unknown command";
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    return NULL;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const unsigned width = (unsigned)strtoul(argv[1], NULL, 10);
    const unsigned height = (unsigned)strtoul(argv[2], NULL, 10);

    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "no Wayland compositor to connect to\n");
        return 1;
    }
    struct globals globals = {NULL, NULL};
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager) {
        fprintf(stderr, "the compositor offers no virtual pointer\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "the compositor refused the virtual pointer\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        const char *error = play(pointer, line, width, height);
        if (!error && wl_display_roundtrip(display) < 0)
            error = "the compositor closed the connection";
        if (error)
            printf("error %s: %s", error, line);
        else
            printf("ok\n");
        fflush(stdout);
        if (wl_display_get_error(display))
            return 1;
    }

    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    if (globals.seat)
        wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
