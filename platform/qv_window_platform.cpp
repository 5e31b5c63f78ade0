/*
 * Drives one host window for the program: creation works out flags, limits, frame sizes and
 * position, makes or restyles the host window, then sizes the back buffer to the client area. From
 * then on host messages arrive through a free function that hands them to the owning object, which
 * turns them into the input record, buffer resizes, repaints or a quit request. Presenting sends
 * the dirty part of the buffer to the host and marks it shown. The active window and the painting
 * guard are shared by all window objects, as are the full-screen and being-created flags kept
 * elsewhere.
 */
#include "platform/qv_window_platform.h"

#include "foundation/event_codes.h"
#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/host/host_window.h"
#include "platform/program_entry.h"

#include <new>

namespace {

constexpr uint32_t quit_action = 0x51554954u;      // 'QUIT'

// Set on activation and dropped when that window closes or is destroyed; losing the focus leaves
// it in place.
QV_WINDOW_PLATFORM *active_window = nullptr;
// Stops a paint from starting inside another one, for any window.
bool painting = false;

// Compares at 32 bits and narrows only the result, so a difference such as work area less frame is
// not cut first.
int16_t smaller(int32_t a, int32_t b)
{
    return static_cast<int16_t>(a < b ? a : b);
}

} // namespace

// Null when the memory cannot be had.
QV_WINDOW_PLATFORM *create_platform_window()
{
    return new (std::nothrow) QV_WINDOW_PLATFORM;
}

QV_WINDOW_PLATFORM::~QV_WINDOW_PLATFORM()
{
    // A virtual call in a destructor runs this class's version, so the host window and the back
    // buffer are both given up here.
    if (handle)
        close_window();
    if (active_window == this)
        active_window = nullptr;
}

host::WINDOW *get_active_window_handle()
{
    return active_window ? active_window->get_handle() : nullptr;
}

// Two runs of consecutive keys are mapped by offset, the rest one by one: numpad 7 gives 21 + 7 =
// 28, F5 gives 31 + 4 = 35.
uint32_t translate_key(int32_t virtual_key)
{
    namespace keys = host::virtual_keys;
    if (virtual_key >= keys::numpad_0 && virtual_key <= keys::numpad_0 + 9)
        return 21 + static_cast<uint32_t>(virtual_key - keys::numpad_0);
    if (virtual_key >= keys::f1 && virtual_key <= keys::f1 + 11)
        return 31 + static_cast<uint32_t>(virtual_key - keys::f1);
    switch (virtual_key) {
    case keys::escape:
        return 1;
    case keys::tab:
        return 2;
    case keys::back:
        return 3;
    case keys::return_key:
        return 4;
    case keys::insert:
        return 5;
    case keys::delete_key:
        return 6;
    case keys::home:
        return 7;
    case keys::end:
        return 8;
    case keys::prior:
        return 9;
    case keys::next:
        return 10;
    case keys::left:
        return 11;
    case keys::right:
        return 12;
    case keys::up:
        return 13;
    case keys::down:
        return 14;
    case keys::num_lock:
        return 15;
    case keys::divide:
        return 16;
    case keys::multiply:
        return 17;
    case keys::subtract:
        return 18;
    case keys::add:
        return 19;
    case keys::decimal:
        return 20;
    default:
        // Letters, digits and punctuation reach the program only as typed characters.
        return 0;
    }
}

// The owner comes back as an untyped pointer, so it must be exactly the QV_WINDOW_PLATFORM pointer
// given to host::create_window. A null owner counts as not handled.
bool window_procedure(void *owner, const host::WINDOW_MESSAGE &message)
{
    return owner && static_cast<QV_WINDOW_PLATFORM *>(owner)->handle_window_message(message);
}

// Limits the size first, where -1 means no limit, and with move set also brings back a rectangle
// that lies wholly off the desktop. It reads the limits and work area from the members, so these
// must be set before the call.
void QV_WINDOW_PLATFORM::clamp_window_rectangle(RECTANGLE &rectangle, bool move) const
{
    if (minimum_width != -1 && rectangle.width < minimum_width)
        rectangle.width = minimum_width;
    else if (maximum_width != -1 && rectangle.width > maximum_width)
        rectangle.width = maximum_width;
    if (minimum_height != -1 && rectangle.height < minimum_height)
        rectangle.height = minimum_height;
    else if (maximum_height != -1 && rectangle.height > maximum_height)
        rectangle.height = maximum_height;
    if (!move)
        return;
    // A window still partly visible on both axes stays where it is. With a work area 1920 wide, a
    // window 800 wide at left 2000 fails the test and moves to 1920 - 800 = 1120.
    const bool across = rectangle.get_right() >= 0 && rectangle.left <= work_area_width - 1;
    const bool down = rectangle.get_bottom() >= 0 && rectangle.top <= work_area_height - 1;
    if (across && down)
        return;
    // Wholly off the desktop: brought back to its nearest edges.
    if (rectangle.left < 0)
        rectangle.left = 0;
    if (rectangle.get_right() > work_area_width - 1)
        rectangle.left = static_cast<int16_t>(work_area_width - rectangle.width);
    if (rectangle.top < 0)
        rectangle.top = 0;
    if (rectangle.get_bottom() > work_area_height - 1)
        rectangle.top = static_cast<int16_t>(work_area_height - rectangle.height);
}

int16_t QV_WINDOW_PLATFORM::create_window(int16_t index, int16_t width, int16_t height, uint8_t flags,
                                          int16_t minimum_height_limit, int16_t maximum_height_limit,
                                          int16_t minimum_width_limit, int16_t maximum_width_limit)
{
    // Host calls below can bring messages in; while this is set, paint returns at once and
    // activate leaves the full-screen state alone.
    set_window_being_created(true);
    // Early failures must return through this: it lowers the creation flag, without which painting
    // would stay blocked for all windows.
    auto fail = [](int16_t code) {
        set_window_being_created(false);
        return code;
    };
    CONTROL *control = get_control();
    const RAW_STRING application = control ? control->get_application_name() : RAW_STRING();
    RAW_STRING caption(application);
    // The first window carries the plain application name; index 1 adds "(2)".
    if (index != 0)
        caption.format("%s (%d)", application.get_text(), index + 1);
    if (!section_name)
        section_name = new RAW_STRING;
    section_name->format("%s %d", "Window", index + 1);

    // Where the window was left, unless the request decides.
    bool centre = true;
    RECTANGLE placement(0, 0, width, height);
    if (flags & window_flags::restore_placement) {
        bool saved_full_screen = false;
        bool saved_maximized = false;
        if (load_placement(placement, saved_full_screen, saved_maximized)) {
            // The clamp below reads the members, not the parameters, so the limits are stored
            // first. They are worked out again further down.
            minimum_width = minimum_width_limit;
            minimum_height = minimum_height_limit;
            maximum_width = maximum_width_limit;
            maximum_height = maximum_height_limit;
            client_width = width;
            client_height = height;
            // Size only: the position is checked later, once the frame is known.
            clamp_window_rectangle(placement, false);
        } else {
            // The first start is full screen.
            saved_maximized = false;
            saved_full_screen = true;
        }
        // Without requested_mode the saved mode decides, and a saved full screen replaces all
        // other flags.
        if (!(flags & window_flags::requested_mode))
            flags = saved_full_screen ? window_flags::full_screen
                                      : static_cast<uint8_t>(flags & ~window_flags::full_screen);
        // In windowed mode the placement gives position and size, so centring is off, and the
        // flags shrink to maximized or windowed alone.
        if (!(flags & window_flags::full_screen)) {
            centre = false;
            width = placement.width;
            height = placement.height;
            flags = saved_maximized ? window_flags::maximized : window_flags::windowed;
        }
    }
    creation_flags = flags;
    const bool full_screen = (flags & window_flags::full_screen) != 0;
    const int16_t windows = control ? control->window_count() : 0;
    // A count of 1 with index 0 is this window itself, already in the list. Full screen is given
    // only to a window that is alone.
    const bool alone = windows == 0 || (windows == 1 && index == 0);
    if (full_screen && !alone)
        return fail(platform_results::no_full_screen);
    // A sole window created anew first leaves full screen, so that it can be restyled; a further
    // window is refused.
    if (is_full_screen()) {
        if (!alone)
            return fail(platform_results::no_window);
        host::set_full_screen(handle, false);
        set_full_screen_flag(false);
    }

    bool resizable = false;
    // With no frame and a work area equal to the picture, the shared arithmetic below yields
    // position 0, 0 and the requested size.
    if (full_screen) {
        client_width = width;
        client_height = height;
        minimum_width = maximum_width = work_area_width = width;
        minimum_height = maximum_height = work_area_height = height;
        frame_width = frame_height = caption_height = 0;
    } else {
        int16_t min_w = minimum_width_limit, max_w = maximum_width_limit;
        int16_t min_h = minimum_height_limit, max_h = maximum_height_limit;
        // Limits count in pairs: if either end is -1, the size on that axis is treated as fixed.
        if (min_w == -1 || max_w == -1)
            min_w = max_w = -1;
        if (min_h == -1 || max_h == -1)
            min_h = max_h = -1;
        if (max_w == -1 && max_h == -1)
            flags = static_cast<uint8_t>(flags & ~window_flags::maximized);
        // The limits give way to the requested size: a minimum of 800 with a width of 640 becomes
        // 640, and a maximum below the width rises to it.
        if (min_w != -1 && min_w > width)
            min_w = width;
        if (max_w != -1 && max_w < width)
            max_w = width;
        if (min_h != -1 && min_h > height)
            min_h = height;
        if (max_h != -1 && max_h < height)
            max_h = height;
        // A window with a maximum may be sized; one without keeps its size.
        resizable = max_w != -1 || max_h != -1;
        host::FRAME_SIZES frames;
        host::get_frame_sizes(handle, frames);
        // The wider side border stands for both, since the sums below use twice frame_width.
        frame_width = static_cast<int16_t>(frames.left > frames.right ? frames.left : frames.right);
        frame_height = static_cast<int16_t>(frames.bottom);
        caption_height = static_cast<int16_t>(frames.top);
        int32_t area_width = 0, area_height = 0;
        if (!host::get_work_area(area_width, area_height))
            return fail(platform_results::no_window);
        work_area_width = static_cast<int16_t>(area_width);
        work_area_height = static_cast<int16_t>(area_height);
        // The least size that must fit is the minimum on a sizable axis and the full size on a
        // fixed one. A fixed 800 by 600 with borders of 8 and a caption of 31 needs 816 by 639.
        const int32_t w0 = max_w == -1 ? width : min_w;
        const int32_t h0 = max_h == -1 ? height : min_h;
        if (work_area_width < w0 + 2 * frame_width || work_area_height < h0 + frame_height + caption_height)
            return fail(platform_results::desktop_too_small);
        // A sizable window larger than the desktop is cut down to what fits inside the frame.
        client_width = smaller(width, work_area_width - 2 * frame_width);
        client_height = smaller(height, work_area_height - frame_height - caption_height);
        minimum_width = min_w;
        maximum_width = max_w;
        minimum_height = min_h;
        maximum_height = max_h;
    }
    // Stored again because maximized may have been taken out since.
    creation_flags = flags;

    RECTANGLE outer(placement.left, placement.top, static_cast<int16_t>(client_width + 2 * frame_width),
                    static_cast<int16_t>(client_height + frame_height + caption_height));
    if (centre) {
        outer.left = static_cast<int16_t>((work_area_width - outer.width) / 2);
        outer.top = static_cast<int16_t>((work_area_height - outer.height) / 2);
    }
    clamp_window_rectangle(outer, true);
    // The host wants the client area's position, so the frame is added here; get_window_rectangle
    // takes it off again, which lets a saved position come back unchanged.
    const int32_t x = outer.left + frame_width;
    const int32_t y = outer.top + caption_height;
    int32_t inner_width = outer.width - 2 * frame_width;
    int32_t inner_height = outer.height - frame_height - caption_height;
    inner_width = inner_width < 1 ? 1 : inner_width;
    inner_height = inner_height < 1 ? 1 : inner_height;

    host::set_window_message_handler(window_procedure);
    // An existing host window is restyled rather than replaced, so its handle stays valid when the
    // mode changes.
    if (handle) {
        host::restyle_window(handle, resizable, x, y, inner_width, inner_height);
    } else {
        handle = host::create_window(caption.get_text(), x, y, inner_width, inner_height, resizable, this);
        if (!handle)
            return fail(platform_results::no_window);
    }
    host::show_window(handle, (flags & window_flags::maximized) != 0);
    if (full_screen) {
        // The desktop keeps its display mode: the picture is scaled to it.
        if (!host::set_full_screen(handle, true))
            return fail(platform_results::no_full_screen);
        set_full_screen_flag(true);
    } else {
        int32_t shown_width = 0, shown_height = 0;
        // Maximizing can change the size, so the client size is read back after showing. Full
        // screen skips this and keeps the requested picture size.
        host::get_client_size(handle, shown_width, shown_height);
        client_width = static_cast<int16_t>(shown_width);
        client_height = static_cast<int16_t>(shown_height);
    }
    apply_size_limits();
    set_window_being_created(false);
    // Needs the final client size. When it fails the host window stays open, its code is returned
    // and the placement is not saved.
    const int16_t result = resize_back_buffer(client_width, client_height);
    if (result != platform_results::ok)
        return result;
    save_placement();
    return platform_results::ok;
}

// Limits are for the client area, so the frame comes off the work area. Full screen has none to
// apply.
void QV_WINDOW_PLATFORM::apply_size_limits()
{
    if (!handle || is_full_screen())
        return;
    // Equal minimum and maximum pin the window to its current size.
    if (!size_change_allowed) {
        host::set_size_limits(handle, client_width, client_height, client_width, client_height);
        return;
    }
    int32_t area_width = work_area_width, area_height = work_area_height;
    host::get_work_area(area_width, area_height);
    const int32_t across = 2 * frame_width;
    const int32_t down = frame_height + caption_height;
    int32_t min_w = client_width, max_w = client_width;
    int32_t min_h = client_height, max_h = client_height;
    // An axis without a maximum keeps its present size as both limits. With a maximum of 1920, an
    // area of 1920 and borders of 8, the limit is 1904.
    if (maximum_width != -1) {
        max_w = area_width - across < maximum_width ? area_width - across : maximum_width;
        min_w = minimum_width;
    }
    if (maximum_height != -1) {
        max_h = area_height - down < maximum_height ? area_height - down : maximum_height;
        min_h = minimum_height;
    }
    host::set_size_limits(handle, min_w, min_h, max_w, max_h);
}

void QV_WINDOW_PLATFORM::set_size_change_allowed(bool allowed)
{
    // The base class stores the flag that apply_size_limits reads, so it goes first.
    QV_WINDOW::set_size_change_allowed(allowed);
    apply_size_limits();
}

void QV_WINDOW_PLATFORM::close_window()
{
    // Full screen is left while the handle still exists. Once the handle is null, later messages
    // are turned away.
    if (is_full_screen()) {
        host::set_full_screen(handle, false);
        set_full_screen_flag(false);
    }
    if (handle) {
        host::destroy_window(handle);
        handle = nullptr;
    }
    if (active_window == this)
        active_window = nullptr;
    free_back_buffer();
}

void QV_WINDOW_PLATFORM::present()
{
    // Without a buffer the dirty rectangle is kept, not cleared.
    if (dirty_left == -1 || dirty_top == -1 || dirty_right == -1 || dirty_bottom == -1 || !back_buffer)
        return;
    blit(dirty_left, dirty_top, dirty_right, dirty_bottom);
    clear_dirty();
}

void QV_WINDOW_PLATFORM::blit(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    if (left == -1 || top == -1 || right == -1 || bottom == -1 || !back_buffer || !handle)
        return;
    host::present_window(handle, back_buffer, row_stride, client_width, client_height, left, top, right,
                         bottom);
}

void QV_WINDOW_PLATFORM::begin_present_group()
{
    // The host call names no window, so the grouping is not tied to this one.
    host::group_flips(true);
}

void QV_WINDOW_PLATFORM::end_present_group()
{
    host::group_flips(false);
}

void QV_WINDOW_PLATFORM::set_title(const RAW_STRING &text)
{
    if (handle && !text.is_empty())
        host::set_window_title(handle, text.get_text());
}

void QV_WINDOW_PLATFORM::get_window_rectangle(RECTANGLE &rectangle)
{
    // Client position less the frame: a client area at 108, 131 with borders of 8 and a caption of
    // 31 gives 100, 100.
    int32_t x = 0, y = 0;
    host::get_client_position(handle, x, y);
    rectangle = RECTANGLE(static_cast<int16_t>(x - frame_width), static_cast<int16_t>(y - caption_height),
                          client_width, client_height);
}

bool QV_WINDOW_PLATFORM::is_maximized()
{
    return host::is_maximized(handle);
}

bool QV_WINDOW_PLATFORM::is_minimized()
{
    return host::is_minimized(handle);
}

bool QV_WINDOW_PLATFORM::handle_window_message(const host::WINDOW_MESSAGE &message)
{
    // Also turns away messages that arrive during host::create_window, before the handle is
    // stored.
    if (!handle)
        return false;
    // Taken afresh with each message, since the key, character and button cases below rely on it.
    modifiers = host::get_modifier_bits();
    const uint8_t shift_and_control = modifiers & (modifier_bits::shift | modifier_bits::control);
    switch (message.kind) {
    case host::WINDOW_MESSAGE_KIND::moved:
        save_placement();
        break;
    case host::WINDOW_MESSAGE_KIND::minimized:
        break;
    case host::WINDOW_MESSAGE_KIND::resized:
        // The buffer must have the new size before anything is presented or marked dirty.
        resize_back_buffer(static_cast<int16_t>(message.first), static_cast<int16_t>(message.second));
        if (!manual_present)
            present();
        save_placement();
        // The whole picture is shown again, as a paint would.
        paint();
        break;
    case host::WINDOW_MESSAGE_KIND::activated:
        activate(message.first != 0);
        break;
    case host::WINDOW_MESSAGE_KIND::exposed:
        paint();
        break;
    case host::WINDOW_MESSAGE_KIND::close_requested:
        close_requested();
        break;
    case host::WINDOW_MESSAGE_KIND::key_down:
        // A key without a code stores 0, replacing an earlier code.
        key_code = translate_key(message.first);
        break;
    case host::WINDOW_MESSAGE_KIND::character:
        // Control and a letter give the letter in lower case.
        typed_character =
            static_cast<uint8_t>(message.first + ((modifiers & modifier_bits::control) ? 96 : 0));
        break;
    case host::WINDOW_MESSAGE_KIND::mouse_moved:
        show_mouse_pointer_again(mouse);
        mouse.x = static_cast<int16_t>(message.first);
        mouse.y = static_cast<int16_t>(message.second);
        break;
    case host::WINDOW_MESSAGE_KIND::button_down:
    case host::WINDOW_MESSAGE_KIND::button_up: {
        // Button number to mouse_buttons bit: 0 is left (1), 1 is right (2), 2 is middle (4).
        const uint32_t bit = 1u << message.first;
        if (message.kind == host::WINDOW_MESSAGE_KIND::button_down) {
            mouse.buttons |= bit;
            mouse.unread_presses |= bit;
            // Pressing again before the screen has read the record cancels the pending release, so
            // the button stays held.
            mouse.late_releases &= ~bit;
        } else if (mouse.unread_presses & bit) {
            // The screen has not seen this press yet: it sees the button held once.
            mouse.late_releases |= bit;
            mouse.release = 1;
        } else {
            mouse.buttons &= ~bit;
        }
        mouse.button_modifiers = shift_and_control;
        break;
    }
    case host::WINDOW_MESSAGE_KIND::wheel:
        // One step per 120 units: 240 adds 2, -120 takes away 1.
        mouse.wheel += message.first / 120;
        mouse.button_modifiers = shift_and_control;
        break;
    case host::WINDOW_MESSAGE_KIND::mouse_left:
        mouse.x = mouse.y = -1;
        break;
    }
    return true;
}

// Shows the back buffer again and drops what was typed and held meanwhile.
void QV_WINDOW_PLATFORM::paint()
{
    // A pending full redraw makes this needless, and outside the main loop nothing is repainted.
    if (is_window_being_created() || painting || !is_main_loop_running() || full_redraw)
        return;
    painting = true;
    // Two opposite corners are enough to widen the dirty rectangle to the whole client area.
    mark_dirty(0, 0);
    mark_dirty(static_cast<int16_t>(client_width - 1), static_cast<int16_t>(client_height - 1));
    if (!manual_present)
        present();
    typed_character = 0;
    key_code = 0;
    modifiers = 0;
    mouse.buttons = 0;
    mouse.unread_presses = 0;
    mouse.late_releases = 0;
    mouse.release = 0;
    painting = false;
}

// One of several windows goes at once; the last one asks the game, which decides how
// the program ends.
void QV_WINDOW_PLATFORM::close_requested()
{
    CONTROL *control = get_control();
    // Only the host window and buffer go here; the object remains. The placement is saved first,
    // while there is still a window to ask.
    if (control && control->window_count() > 1) {
        save_placement();
        close_window();
        return;
    }
    // Nothing is closed here: the action waits in the pending events, with the screen as its
    // target, until it is read.
    post_action(quit_action);
    pending_events.set_value(event_codes::target_key,
                             TYPED_VALUE::construct_unsigned_long(event_codes::screen_target));
}

void QV_WINDOW_PLATFORM::activate(bool active)
{
    if (is_full_screen() && !is_window_being_created()) {
        // A full-screen window that loses the focus is minimized and remains the active window on
        // record.
        if (!active) {
            host::minimize_window(handle);
            return;
        }
        // Full screen again; whether it took is not examined.
        host::set_full_screen(handle, true);
        host::show_window(handle, false);
    }
    if (active)
        active_window = this;
}
