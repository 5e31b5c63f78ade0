/*
 * Plays pointer and keyboard input into an X display through the XTest extension, finds windows on
 * it and saves its screen as a PNG. All methods share the one connection that open makes, and the
 * input methods use it unchecked, so open must succeed first. find_window and find_box fill a
 * WINDOW_PLACE in root coordinates, the same in which move, click and drag take their points, and
 * bring_forward and ask_to_close act on such a place. Input is flushed and followed by a fixed
 * sleep, so these calls block while the program under test catches up.
 */
#include "tools/ui_driver/x_display.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Time for the program's next frames to take each input in turn.
void settle(int32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Fails when the window lacks the property or holds it in another form, leaving pid as it was.
// Xlib hands back format 32 items as unsigned longs even where those have 64 bits, hence the cast
// before narrowing.
bool window_pid(Display *display, Window window, Atom pid_atom, uint32_t &pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left,
                           &data) != Success)
        return false;
    const bool found = data && type == XA_CARDINAL && format == 32 && count == 1;
    if (found)
        pid = static_cast<uint32_t>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return found;
}

// The window's title bytes as set (UTF-8 or Latin-1); empty without one.
std::string window_title(Display *display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, XA_WM_NAME, 0, 256, False, AnyPropertyType, &type, &format,
                           &count, &left, &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<const char *>(data), count);
    if (data)
        XFree(data);
    return title;
}

// A window may list several types in order of preference; a dialog type among the first eight is
// enough.
bool is_box(Display *display, Window window)
{
    const Atom window_type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, window_type, 0, 8, False, XA_ATOM, &type, &format, &count, &left,
                           &data) == Success &&
        data && format == 32)
        for (unsigned long i = 0; i < count; ++i)
            found = found || reinterpret_cast<unsigned long *>(data)[i] == dialog;
    if (data)
        XFree(data);
    return found;
}

// A ZPixmap pixel's channel from its mask.
uint8_t channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    // Scales a channel of any width to 0 to 255. With the mask 0xF800 the shift is 11 and the mask
    // becomes 31, so a value of 16 gives 16 * 255 / 31 = 131.
    const unsigned long value = (pixel >> shift) & mask;
    return static_cast<uint8_t>(mask == 0xFF ? value : value * 255 / mask);
}

} // namespace

X_DISPLAY::~X_DISPLAY()
{
    close();
}

// Clearing the pointer lets close be called again, as the destructor does after an explicit close.
void X_DISPLAY::close()
{
    if (display)
        XCloseDisplay(display);
    display = nullptr;
}

bool X_DISPLAY::open(const std::string &name, std::string &failure)
{
    display = XOpenDisplay(name.c_str());
    if (!display) {
        failure = "cannot open the display " + name;
        return false;
    }
    int event_base, error_base, major, minor;
    // Without XTest no input could be sent, so the display is refused here and the connection
    // given back, leaving the object closed.
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
        failure = "the display " + name + " has no XTest extension";
        XCloseDisplay(display);
        display = nullptr;
        return false;
    }
    return true;
}

// Looks only at direct children of the root that are viewable and carry the process's id. place is
// written only on a match, so it keeps its old value when the result is false.
bool X_DISPLAY::find_window(int32_t pid, WINDOW_PLACE &place)
{
    if (!display)
        return false;
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return false;
    bool found = false;
    // The topmost last: the newest of the process's windows wins.
    for (unsigned int i = 0; i < count; ++i) {
        uint32_t owner = 0;
        XWindowAttributes attributes;
        if (!window_pid(display, children[i], pid_atom, owner) || owner != static_cast<uint32_t>(pid) ||
            !XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        Window child = 0;
        int x = 0, y = 0;
        // Translating the window's own origin gives the corner inside any border, which matches
        // the width and height, since those leave the border out as well.
        XTranslateCoordinates(display, children[i], root, 0, 0, &x, &y, &child);
        place.window = children[i];
        place.left = x;
        place.top = y;
        place.width = attributes.width;
        place.height = attributes.height;
        found = true;
    }
    if (children)
        XFree(children);
    return found;
}

// Unlike find_window this goes by title and dialog type, not by process, and stops at the first
// match, which is the lowest in the stacking order. The title needs only to be contained, so an
// empty one fits any viewable dialog.
bool X_DISPLAY::find_box(const std::string &title, WINDOW_PLACE &place)
{
    if (!display)
        return false;
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            !is_box(display, children[i]) ||
            window_title(display, children[i]).find(title) == std::string::npos)
            continue;
        Window child = 0;
        XTranslateCoordinates(display, children[i], root, 0, 0, &place.left, &place.top, &child);
        place.window = children[i];
        place.width = attributes.width;
        place.height = attributes.height;
        found = true;
    }
    if (children)
        XFree(children);
    return found;
}

// The window must still be viewable, since X answers a focus request for one that is not with an
// error. XSync waits until the server has handled both requests, so keys sent afterwards go to
// this window.
void X_DISPLAY::bring_forward(const WINDOW_PLACE &place)
{
    XRaiseWindow(display, place.window);
    XSetInputFocus(display, place.window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
}

// Sends the message a window manager sends when a close button is pressed, so the program can
// still ask or refuse. True means only that the event was sent, not that the window has closed.
bool X_DISPLAY::ask_to_close(const WINDOW_PLACE &place)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = place.window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, place.window, False, NoEventMask, &event) != 0;
    XSync(display, False);
    settle(60);
    return sent;
}

// The -1 stands for the screen the pointer is already on.
void X_DISPLAY::move(int32_t x, int32_t y)
{
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
    settle(60);
}

void X_DISPLAY::click(int32_t x, int32_t y, int32_t count)
{
    // From beside the spot first, so the program sees the pointer arrive.
    move(x > 0 ? x - 1 : x + 1, y);
    move(x, y);
    // Two clicks start 80 ms apart, 40 down and 40 up, so that they can pass as a double click. A
    // single one rests 80 ms after its release instead.
    for (int32_t i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        settle(40);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        settle(count > 1 ? 40 : 80);
    }
}

// The button goes down before the pointer travels and comes up only after a rest at the end, so
// the program sees a press, a run of motions and a release in that order.
void X_DISPLAY::drag(int32_t from_x, int32_t from_y, int32_t to_x, int32_t to_y)
{
    move(from_x, from_y);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    settle(80);
    constexpr int32_t strides = 8;
    // Multiplying before dividing keeps the rounding from adding up, and the last stride lands
    // exactly on the target: from 100 to 130 the stops are 103, 107, 111, 115, 118, 122, 126 and
    // 130.
    for (int32_t i = 1; i <= strides; ++i)
        move(from_x + (to_x - from_x) * i / strides, from_y + (to_y - from_y) * i / strides);
    settle(80);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    settle(80);
}

// Shift goes down before the key and comes up after it, so that it is held for the whole stroke.
void X_DISPLAY::press_code(uint32_t keycode, bool shifted)
{
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XFlush(display);
    settle(15);
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    if (shifted)
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XFlush(display);
    settle(25);
}

// Stops at the first character it cannot type; those before it have already been sent.
bool X_DISPLAY::type(const std::string &text, std::string &failure)
{
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code > 0x7E) {
            failure = "only printable ASCII characters are typed";
            return false;
        }
        // For printable ASCII the X key symbol has the same value as the character.
        const KeySym symbol = code;
        const KeyCode keycode = XKeysymToKeycode(display, symbol);
        if (!keycode) {
            failure = std::string("the display has no key for '") + c + "'";
            return false;
        }
        // Shift is needed when the key's unshifted symbol is not the one wanted: "a" goes out
        // plain, while "A" is found on the same key and goes out shifted.
        press_code(keycode, XkbKeycodeToKeysym(display, keycode, 0, 0) != symbol);
    }
    return true;
}

// Names are X key symbol names such as "Return" or "Escape", and their case matters. The key is
// pressed without shift, so a name for a shifted symbol gives the key's plain one.
bool X_DISPLAY::press_key(const std::string &name, std::string &failure)
{
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode keycode = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (!keycode) {
        failure = "no key \"" + name + "\"";
        return false;
    }
    press_code(keycode, false);
    return true;
}

// Reads the whole root window, not one program's window, and writes it as 8-bit RGB without alpha.
bool X_DISPLAY::capture(const std::string &path, std::string &failure)
{
    if (!display) {
        failure = "no display to capture";
        return false;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage *image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        failure = "the screen could not be read";
        return false;
    }
    // The "e" is a glibc flag that closes the file in any program started by exec.
    std::FILE *file = std::fopen(path.c_str(), "wbe");
    png_structp png =
        file ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    // Each step depends on the one before, so a file that did not open leaves png and info null,
    // and the writing below is skipped.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    // libpng reports an error by jumping back to this setjmp with a nonzero value. The body is
    // then skipped with written still false, and control goes on to the cleanup below.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image->width),
                     static_cast<png_uint_32>(image->height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(static_cast<size_t>(image->width) * 3);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                row[static_cast<size_t>(x) * 3] = channel(pixel, image->red_mask);
                row[static_cast<size_t>(x) * 3 + 1] = channel(pixel, image->green_mask);
                row[static_cast<size_t>(x) * 3 + 2] = channel(pixel, image->blue_mask);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    if (png)
        png_destroy_write_struct(&png, info ? &info : nullptr);
    // Closing flushes what is still buffered, so a full disk may show only here, after libpng has
    // finished without an error.
    if (file && std::fclose(file) != 0)
        written = false;
    XDestroyImage(image);
    if (!written)
        failure = "the picture " + path + " could not be written";
    return written;
}
