#include "platform/host/host.h"
#include "platform/host/host_clipboard.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

void default_sink(const char *caption, const char *body, void *)
{
    if (has_display()) {
        // The program's texts are Windows-1252; SDL reads UTF-8.
        const std::string utf8_caption = convert_1252_to_utf8(caption);
        const std::string utf8_body = convert_1252_to_utf8(body);
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, utf8_caption.c_str(), utf8_body.c_str(),
                                     nullptr) == 0)
            return;
    }
    write_message_box_to_stderr(caption, body, nullptr);
}

MESSAGE_BOX_SINK current_sink = default_sink;
void *current_context = nullptr;

} // namespace

bool has_display()
{
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

void write_message_box_to_stderr(const char *caption, const char *body, void *)
{
    std::fprintf(stderr, "%s: %s\n", caption, body);
    std::fflush(stderr);
}

void set_message_box_sink(MESSAGE_BOX_SINK sink, void *context)
{
    current_sink = sink ? sink : default_sink;
    current_context = sink ? context : nullptr;
}

void show_message_box(const char *caption, const char *body)
{
    current_sink(caption, body, current_context);
}

void beep()
{
}

} // namespace host
