#include "platform/host/host_window.h"

#include "platform/host/host.h"
#include "platform/host/host_clipboard.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace host {

struct WINDOW
{
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Texture *texture = nullptr;
    int32_t texture_width = 0;
    int32_t texture_height = 0;
    void *owner = nullptr;
    // The size of the buffer last shown: pointer positions are mapped back into it.
    int32_t buffer_width = 0;
    int32_t buffer_height = 0;
    int32_t last_left = -1;
    int32_t last_top = -1;
    int32_t last_right = -1;
    int32_t last_bottom = -1;
    // A picture taken in but not flipped to the screen yet, and when the last flip was.
    bool flip_pending = false;
    uint32_t last_flip = 0;
    bool flipped_once = false;
    uint32_t flips = 0;
};

namespace {

const char *const owner_key = "bw4_window";

WINDOW_MESSAGE_HANDLER message_handler = nullptr;
PRESENT_OBSERVER present_observer = nullptr;
void *present_context = nullptr;
int32_t open_windows = 0;
uint32_t video_session = 0;
// The windows made here, for the flips left waiting.
std::vector<WINDOW *> made_windows;
// A present made while flips are held, this soon after the window's last flip, waits
// for a later one: a burst of presents (every send of a pass runs a step of the main loop)
// costs the screen one flip, and the picture is at most this old until the next.
constexpr uint32_t held_flip_spacing = 16;
bool flips_held = false;
// Open groups of presents: their flips wait for the last group to end.
int32_t flip_groups = 0;

WINDOW *find_window(uint32_t id)
{
    SDL_Window *window = SDL_GetWindowFromID(id);
    return window ? static_cast<WINDOW *>(SDL_GetWindowData(window, owner_key)) : nullptr;
}

// The part of an area of the given size that shows a buffer at its own proportions,
// centred, with bars on the two other sides.
SDL_Rect fit_picture(int32_t area_width, int32_t area_height, int32_t width, int32_t height)
{
    SDL_Rect fitted{0, 0, area_width, area_height};
    if (width <= 0 || height <= 0 || area_width <= 0 || area_height <= 0)
        return fitted;
    if (static_cast<int64_t>(area_width) * height < static_cast<int64_t>(area_height) * width)
        fitted.h = static_cast<int32_t>(static_cast<int64_t>(height) * area_width / width);
    else
        fitted.w = static_cast<int32_t>(static_cast<int64_t>(width) * area_height / height);
    fitted.x = (area_width - fitted.w) / 2;
    fitted.y = (area_height - fitted.h) / 2;
    return fitted;
}

// A pointer position in the window as a position in the buffer shown there.
void map_position(const WINDOW *window, int32_t &x, int32_t &y)
{
    int32_t width = 0, height = 0;
    SDL_GetWindowSize(window->window, &width, &height);
    if (window->buffer_width <= 0 || window->buffer_height <= 0 ||
        (width == window->buffer_width && height == window->buffer_height))
        return;
    const SDL_Rect picture = fit_picture(width, height, window->buffer_width, window->buffer_height);
    if (picture.w <= 0 || picture.h <= 0)
        return;
    x = static_cast<int32_t>(static_cast<int64_t>(x - picture.x) * window->buffer_width / picture.w);
    y = static_cast<int32_t>(static_cast<int64_t>(y - picture.y) * window->buffer_height / picture.h);
    // On the bars the pointer is at the picture's nearest edge.
    x = x < 0 ? 0 : (x >= window->buffer_width ? window->buffer_width - 1 : x);
    y = y < 0 ? 0 : (y >= window->buffer_height ? window->buffer_height - 1 : y);
}

int32_t virtual_key(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return virtual_keys::f1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return virtual_keys::numpad_0 + 1 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE:
        return virtual_keys::back;
    case SDLK_TAB:
        return virtual_keys::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return virtual_keys::return_key;
    case SDLK_ESCAPE:
        return virtual_keys::escape;
    case SDLK_PAGEUP:
        return virtual_keys::prior;
    case SDLK_PAGEDOWN:
        return virtual_keys::next;
    case SDLK_END:
        return virtual_keys::end;
    case SDLK_HOME:
        return virtual_keys::home;
    case SDLK_LEFT:
        return virtual_keys::left;
    case SDLK_UP:
        return virtual_keys::up;
    case SDLK_RIGHT:
        return virtual_keys::right;
    case SDLK_DOWN:
        return virtual_keys::down;
    case SDLK_INSERT:
        return virtual_keys::insert;
    case SDLK_DELETE:
        return virtual_keys::delete_key;
    case SDLK_KP_0:
        return virtual_keys::numpad_0;
    case SDLK_KP_MULTIPLY:
        return virtual_keys::multiply;
    case SDLK_KP_PLUS:
        return virtual_keys::add;
    case SDLK_KP_MINUS:
        return virtual_keys::subtract;
    case SDLK_KP_PERIOD:
        return virtual_keys::decimal;
    case SDLK_KP_DIVIDE:
        return virtual_keys::divide;
    case SDLK_NUMLOCKCLEAR:
        return virtual_keys::num_lock;
    default:
        return 0;
    }
}

bool control_without_alt()
{
    const SDL_Keymod mods = SDL_GetModState();
    return (mods & KMOD_CTRL) != 0 && (mods & KMOD_ALT) == 0;
}

// The window is looked up again for every message: the one before may have closed it.
void deliver(uint32_t window_id, WINDOW_MESSAGE_KIND kind, int32_t first = 0, int32_t second = 0)
{
    WINDOW *window = find_window(window_id);
    if (!window || !window->owner || !message_handler)
        return;
    WINDOW_MESSAGE message;
    message.kind = kind;
    message.first = first;
    message.second = second;
    message_handler(window->owner, message);
}

// A size change while full screen is the display's, not the buffer's.
void deliver_size(uint32_t window_id)
{
    WINDOW *window = find_window(window_id);
    if (!window || is_full_screen(window) || is_minimized(window))
        return;
    int32_t width = 0, height = 0;
    // The size now, not the event's: events queued during a creation may be stale.
    SDL_GetWindowSize(window->window, &width, &height);
    deliver(window_id, WINDOW_MESSAGE_KIND::resized, width, height);
}

void dispatch_window_event(const SDL_WindowEvent &event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
        deliver(event.windowID, WINDOW_MESSAGE_KIND::moved);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        deliver_size(event.windowID);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        deliver(event.windowID, WINDOW_MESSAGE_KIND::minimized);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        deliver(event.windowID, WINDOW_MESSAGE_KIND::activated, 1);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        deliver(event.windowID, WINDOW_MESSAGE_KIND::activated, 0);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        deliver(event.windowID, WINDOW_MESSAGE_KIND::exposed);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        deliver(event.windowID, WINDOW_MESSAGE_KIND::close_requested);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        deliver(event.windowID, WINDOW_MESSAGE_KIND::mouse_left);
        break;
    default:
        break;
    }
}

void dispatch_key(const SDL_KeyboardEvent &event)
{
    const SDL_Keycode key = event.keysym.sym;
    deliver(event.windowID, WINDOW_MESSAGE_KIND::key_down, virtual_key(key));
    // Keys that type a control character: with Control a letter, without it the four
    // editing keys. Text input never carries these.
    if (control_without_alt()) {
        if (key >= SDLK_a && key <= SDLK_z)
            deliver(event.windowID, WINDOW_MESSAGE_KIND::character, 1 + (key - SDLK_a));
        return;
    }
    int32_t character = 0;
    switch (key) {
    case SDLK_BACKSPACE:
        character = 8;
        break;
    case SDLK_TAB:
        character = 9;
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        character = 13;
        break;
    case SDLK_ESCAPE:
        character = 27;
        break;
    default:
        return;
    }
    deliver(event.windowID, WINDOW_MESSAGE_KIND::character, character);
}

// Each character of the UTF-8 text that Windows-1252 has, in order; the others are dropped.
void dispatch_text(const SDL_TextInputEvent &event)
{
    // A letter typed with Control arrives as its key instead.
    if (control_without_alt())
        return;
    const unsigned char *text = reinterpret_cast<const unsigned char *>(event.text);
    for (size_t i = 0; i < sizeof(event.text) && text[i] != 0;) {
        uint32_t c = text[i];
        int32_t more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        ++i;
        if (more < 0)
            continue;
        c &= more == 0 ? 0x7F : more == 1 ? 0x1F : more == 2 ? 0x0F : 0x07;
        bool whole = true;
        for (int32_t k = 0; k < more; ++k, ++i) {
            if (i >= sizeof(event.text) || (text[i] & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            c = (c << 6) | (text[i] & 0x3F);
        }
        if (!whole || c < 0x20)
            continue;
        const char byte = to_code_page(c);
        if (byte == '#' && c != '#')
            continue;
        deliver(event.windowID, WINDOW_MESSAGE_KIND::character, static_cast<unsigned char>(byte));
    }
}

void dispatch(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        dispatch_window_event(event.window);
        break;
    case SDL_KEYDOWN:
        dispatch_key(event.key);
        break;
    case SDL_TEXTINPUT:
        dispatch_text(event.text);
        break;
    case SDL_MOUSEMOTION: {
        const WINDOW *window = find_window(event.motion.windowID);
        if (!window)
            break;
        int32_t x = event.motion.x;
        int32_t y = event.motion.y;
        map_position(window, x, y);
        deliver(event.motion.windowID, WINDOW_MESSAGE_KIND::mouse_moved, x, y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int32_t button = event.button.button == SDL_BUTTON_LEFT     ? 0
                               : event.button.button == SDL_BUTTON_RIGHT  ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
        if (button >= 0)
            deliver(event.button.windowID,
                    event.type == SDL_MOUSEBUTTONDOWN ? WINDOW_MESSAGE_KIND::button_down
                                                      : WINDOW_MESSAGE_KIND::button_up,
                    button);
        break;
    }
    case SDL_MOUSEWHEEL: {
        int32_t notches = event.wheel.y;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        if (notches != 0)
            deliver(event.wheel.windowID, WINDOW_MESSAGE_KIND::wheel, notches * 120);
        break;
    }
    default:
        // The end of the program is the game's to decide through its windows' close
        // requests; SDL's quit event adds nothing to them.
        break;
    }
}

} // namespace

void set_window_message_handler(WINDOW_MESSAGE_HANDLER handler)
{
    message_handler = handler;
}

bool start_video()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Signals keep their usual effect: a window must not make the program deaf to them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The platform layer decides what a full-screen window does when it loses the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    ++video_session;
    // Without a display SDL falls back to drivers that show nothing: a window nobody can
    // see or close would keep the program running for ever. They serve only when asked
    // for by name.
    const char *driver = SDL_GetCurrentVideoDriver();
    const char *asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

uint32_t get_video_session()
{
    return video_session;
}

bool get_work_area(int32_t &width, int32_t &height)
{
    SDL_Rect area{};
    if (!start_video() || SDL_GetDisplayUsableBounds(0, &area) != 0)
        return false;
    width = area.w;
    height = area.h;
    return true;
}

void get_frame_sizes(const WINDOW *window, FRAME_SIZES &sizes)
{
    sizes = FRAME_SIZES();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window && SDL_GetWindowBordersSize(window->window, &top, &left, &bottom, &right) == 0) {
        sizes.left = left;
        sizes.right = right;
        sizes.top = top;
        sizes.bottom = bottom;
    }
}

WINDOW *create_window(const char *caption, int32_t x, int32_t y, int32_t width, int32_t height,
                      bool resizable, void *owner)
{
    if (!start_video())
        return nullptr;
    const std::string title = convert_1252_to_utf8(caption ? caption : "");
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window *sdl_window = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (!sdl_window)
        return nullptr;
    SDL_Renderer *renderer = SDL_CreateRenderer(sdl_window, -1, 0);
    if (!renderer)
        renderer = SDL_CreateRenderer(sdl_window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(sdl_window);
        return nullptr;
    }
    WINDOW *window = new WINDOW;
    window->window = sdl_window;
    window->renderer = renderer;
    window->owner = owner;
    SDL_SetWindowData(sdl_window, owner_key, window);
    made_windows.push_back(window);
    ++open_windows;
    return window;
}

void restyle_window(WINDOW *window, bool resizable, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!window)
        return;
    SDL_HideWindow(window->window);
    SDL_SetWindowFullscreen(window->window, 0);
    SDL_RestoreWindow(window->window);
    SDL_SetWindowResizable(window->window, resizable ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowSize(window->window, width, height);
    SDL_SetWindowPosition(window->window, x, y);
}

void show_window(WINDOW *window, bool maximized)
{
    if (!window)
        return;
    SDL_ShowWindow(window->window);
    if (maximized)
        SDL_MaximizeWindow(window->window);
}

void minimize_window(WINDOW *window)
{
    if (window)
        SDL_MinimizeWindow(window->window);
}

bool set_full_screen(WINDOW *window, bool full_screen)
{
    if (!window ||
        SDL_SetWindowFullscreen(window->window, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    return is_full_screen(window) == full_screen;
}

void set_size_limits(WINDOW *window, int32_t minimum_width, int32_t minimum_height, int32_t maximum_width,
                     int32_t maximum_height)
{
    if (!window)
        return;
    // SDL knows no limit in one direction alone: none is 0 below and as large as SDL
    // takes above.
    SDL_SetWindowMinimumSize(window->window, minimum_width > 0 ? minimum_width : 0,
                             minimum_height > 0 ? minimum_height : 0);
    SDL_SetWindowMaximumSize(window->window, maximum_width > 0 ? maximum_width : 16384,
                             maximum_height > 0 ? maximum_height : 16384);
}

void get_size_limits(const WINDOW *window, int32_t &minimum_width, int32_t &minimum_height,
                     int32_t &maximum_width, int32_t &maximum_height)
{
    minimum_width = minimum_height = maximum_width = maximum_height = 0;
    if (!window)
        return;
    int a = 0, b = 0;
    SDL_GetWindowMinimumSize(window->window, &a, &b);
    minimum_width = a;
    minimum_height = b;
    SDL_GetWindowMaximumSize(window->window, &a, &b);
    maximum_width = a;
    maximum_height = b;
}

void get_client_size(const WINDOW *window, int32_t &width, int32_t &height)
{
    width = height = 0;
    if (!window)
        return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window, &w, &h);
    width = w;
    height = h;
}

void get_client_position(const WINDOW *window, int32_t &x, int32_t &y)
{
    x = y = 0;
    if (!window)
        return;
    int px = 0, py = 0;
    SDL_GetWindowPosition(window->window, &px, &py);
    x = px;
    y = py;
}

bool is_maximized(const WINDOW *window)
{
    return window && (SDL_GetWindowFlags(window->window) & SDL_WINDOW_MAXIMIZED) != 0;
}

bool is_minimized(const WINDOW *window)
{
    return window && (SDL_GetWindowFlags(window->window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool is_full_screen(const WINDOW *window)
{
    return window && (SDL_GetWindowFlags(window->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void set_window_title(WINDOW *window, const char *caption)
{
    if (!window || !caption)
        return;
    SDL_SetWindowTitle(window->window, convert_1252_to_utf8(caption).c_str());
}

namespace {

// The whole texture to the screen, fitted to the window's size with bars.
void flip(WINDOW *window)
{
    int output_width = 0, output_height = 0;
    SDL_GetRendererOutputSize(window->renderer, &output_width, &output_height);
    const SDL_Rect picture = fit_picture(output_width, output_height, window->buffer_width, window->buffer_height);
    SDL_SetRenderDrawColor(window->renderer, 0, 0, 0, 255);
    SDL_RenderClear(window->renderer);
    SDL_RenderCopy(window->renderer, window->texture, nullptr, &picture);
    SDL_RenderPresent(window->renderer);
    window->flip_pending = false;
    window->last_flip = get_tick_count();
    window->flipped_once = true;
    ++window->flips;
}

} // namespace

void hold_close_flips(bool held)
{
    flips_held = held;
}

void group_flips(bool begin)
{
    if (begin) {
        ++flip_groups;
        return;
    }
    if (flip_groups > 0 && --flip_groups == 0)
        flush_windows();
}

void flush_windows()
{
    for (WINDOW *window : made_windows)
        if (window->flip_pending && window->texture)
            flip(window);
}

bool present_window(WINDOW *window, const uint32_t *pixels, int32_t stride, int32_t width, int32_t height,
                    int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!window || !pixels || width <= 0 || height <= 0)
        return false;
    // Only what lies inside the buffer.
    left = left < 0 ? 0 : left;
    top = top < 0 ? 0 : top;
    right = right >= width ? width - 1 : right;
    bottom = bottom >= height ? height - 1 : bottom;
    if (left > right || top > bottom)
        return false;
    if (!window->texture || window->texture_width != width || window->texture_height != height) {
        if (window->texture)
            SDL_DestroyTexture(window->texture);
        window->texture = SDL_CreateTexture(window->renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!window->texture)
            return false;
        window->texture_width = width;
        window->texture_height = height;
        // A new texture holds nothing yet: all of the buffer goes in.
        left = top = 0;
        right = width - 1;
        bottom = height - 1;
    }
    const SDL_Rect part{left, top, right - left + 1, bottom - top + 1};
    if (SDL_UpdateTexture(window->texture, &part, pixels + static_cast<int64_t>(top) * stride + left,
                          stride * 4) != 0)
        return false;
    window->buffer_width = width;
    window->buffer_height = height;
    window->last_left = left;
    window->last_top = top;
    window->last_right = right;
    window->last_bottom = bottom;
    const uint32_t now = get_tick_count();
    if (flip_groups > 0 || (flips_held && window->flipped_once && now - window->last_flip < held_flip_spacing))
        window->flip_pending = true;
    else
        flip(window);
    if (present_observer)
        present_observer(window, pixels, stride, present_context);
    return true;
}

void destroy_window(WINDOW *window)
{
    if (!window)
        return;
    if (window->texture)
        SDL_DestroyTexture(window->texture);
    SDL_DestroyRenderer(window->renderer);
    made_windows.erase(std::remove(made_windows.begin(), made_windows.end(), window), made_windows.end());
    SDL_SetWindowData(window->window, owner_key, nullptr);
    SDL_DestroyWindow(window->window);
    delete window;
    // SDL's video part goes with the last window; the next one starts it again.
    if (--open_windows == 0)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint8_t get_modifier_bits()
{
    const SDL_Keymod mods = SDL_GetModState();
    return static_cast<uint8_t>(((mods & KMOD_SHIFT) ? 1 : 0) | ((mods & KMOD_CTRL) ? 2 : 0) |
                                ((mods & KMOD_ALT) ? 4 : 0));
}

int32_t pump_window_messages(int32_t limit)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return 0;
    int32_t taken = 0;
    SDL_Event event;
    while (taken < limit && SDL_PollEvent(&event)) {
        ++taken;
        dispatch(event);
    }
    return taken;
}

uint32_t get_window_id(const WINDOW *window)
{
    return window ? SDL_GetWindowID(window->window) : 0;
}

void get_last_update(const WINDOW *window, int32_t &left, int32_t &top, int32_t &right, int32_t &bottom)
{
    left = top = right = bottom = -1;
    if (!window)
        return;
    left = window->last_left;
    top = window->last_top;
    right = window->last_right;
    bottom = window->last_bottom;
}

uint32_t get_flip_count(const WINDOW *window)
{
    return window ? window->flips : 0;
}

void set_present_observer(PRESENT_OBSERVER observer, void *context)
{
    present_observer = observer;
    present_context = observer ? context : nullptr;
}

} // namespace host
