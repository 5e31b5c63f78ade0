#include "platform/host/host.h"
#include "platform/host/host_clipboard.h"

#include <SDL2/SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace host {
namespace {

// Characters of the longest line a box shows: some 560 pixels in SDL's box font, inside
// the smallest screen the game runs on.
constexpr size_t box_line_width = 72;

void default_sink(const char *caption, const char *body, void *)
{
    if (has_display()) {
        // The program's texts are Windows-1252; SDL reads UTF-8.
        const std::string utf8_caption = convert_1252_to_utf8(caption);
        const std::string utf8_body = convert_1252_to_utf8(wrap_message_lines(body, box_line_width).c_str());
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, utf8_caption.c_str(), utf8_body.c_str(),
                                     nullptr) == 0)
            return;
    }
    write_message_box_to_stderr(caption, body, nullptr);
}

// At most this much goes in one write: a pipe with room for any takes it whole, so no
// write to it waits.
constexpr size_t stderr_piece = 512;

// Standard error may lead nowhere (its reader gone) or to a reader that does not read:
// what cannot be written now is dropped, and nothing here waits or fails the program.
void write_to_stderr_if_ready(const std::string &text)
{
    size_t done = 0;
    while (done < text.size()) {
        pollfd entry{STDERR_FILENO, POLLOUT, 0};
        if (poll(&entry, 1, 0) != 1 || (entry.revents & POLLOUT) == 0)
            return;
        const size_t piece = text.size() - done < stderr_piece ? text.size() - done : stderr_piece;
        const ssize_t written = write(STDERR_FILENO, text.data() + done, piece);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        done += static_cast<size_t>(written);
    }
}

MESSAGE_BOX_SINK current_sink = default_sink;
void *current_context = nullptr;

} // namespace

std::string wrap_message_lines(const char *text, size_t width)
{
    std::string wrapped;
    const std::string all(text ? text : "");
    if (width == 0)
        return all;
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        size_t from = start;
        while (end - from > width) {
            size_t cut = all.rfind(' ', from + width);
            size_t next = cut + 1;
            if (cut == std::string::npos || cut <= from) {
                cut = from + width;
                next = cut;
            }
            size_t kept = cut;
            while (kept > from && all[kept - 1] == ' ')
                --kept;
            wrapped.append(all, from, kept - from);
            wrapped += '\n';
            while (next < end && all[next] == ' ')
                ++next;
            from = next;
        }
        wrapped.append(all, from, end - from);
        if (end == all.size())
            break;
        wrapped += '\n';
        start = end + 1;
    }
    return wrapped;
}

bool has_display()
{
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

void write_message_box_to_stderr(const char *caption, const char *body, void *)
{
    std::string line(caption ? caption : "");
    line += ": ";
    line += body ? body : "";
    line += "\n";
    write_to_stderr_if_ready(line);
}

void set_message_box_sink(MESSAGE_BOX_SINK sink, void *context)
{
    current_sink = sink ? sink : default_sink;
    current_context = sink ? context : nullptr;
}

void get_message_box_sink(MESSAGE_BOX_SINK &sink, void *&context)
{
    sink = current_sink == default_sink ? nullptr : current_sink;
    context = current_context;
}

void show_message_box(const char *caption, const char *body)
{
    current_sink(caption, body, current_context);
}

int ask_ok_or_cancel(const char *caption, const char *question)
{
    if (!has_display())
        return -1;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_WARNING;
    box.title = caption;
    box.message = question;
    box.numbuttons = 2;
    box.buttons = buttons;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        return -1;
    // Closing the box without a button is Cancel.
    return pressed == 1 ? 1 : 0;
}

bool show_notice(const char *caption, const char *notice)
{
    return has_display() &&
           SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, notice, nullptr) == 0;
}

void close_boxes()
{
    SDL_Quit();
}

void beep()
{
}

} // namespace host
