// A chat server's bytes, as they arrive, through the client's line reader and its handling
// of each line: a client that has joined "#chan" in window 1 (its own join echoed first)
// takes the input in pieces as a receive would give them, one line a tick.
//
// Beyond not crashing: no window line holds a control byte, every list keeps within its
// 800 entries, and the topic, its setter, the window names and the own nick keep within
// their fields.
#include "fuzz_support.h"

#include "foundation/raw_string.h"
#include "kernel/irc_server.h"

#include <cstring>

namespace {

const char prologue[] = ":BW4_NICK!u@h JOIN :#chan\r\n";

void feed(IRCM_SERVER &server, const uint8_t *data, size_t size)
{
    size_t at = 0;
    int32_t line_ends = 0;
    for (size_t i = 0; i < size; ++i)
        line_ends += data[i] == '\n';
    // Every tick reads a line or takes the next piece: the bound is never reached by a
    // reader that keeps its word.
    for (size_t guard = 0; at < size && guard <= size + 1; ++guard) {
        at += static_cast<size_t>(server.take_arrived_bytes(data + at, static_cast<int32_t>(size - at)));
        server.tick();
    }
    fuzz::check(at == size, "every byte is taken");
    for (int32_t i = 0; i <= line_ends; ++i)
        server.tick();
}

void check_windows(IRCM_SERVER &server)
{
    fuzz::check(server.get_nick_name().get_length() <= IRCM_SERVER::max_nick_length, "the nick keeps its field");
    for (int16_t w = 0; w < IRCM_SERVER::window_count; ++w) {
        const IRC_WINDOW &window = server.get_window(w);
        fuzz::check(window.lines.get_count() <= IRC_WINDOW::max_entries, "the scrollback keeps its size");
        fuzz::check(window.names.get_count() <= IRC_WINDOW::max_entries, "the names keep their size");
        fuzz::check(window.topic.get_length() <= IRC_WINDOW::max_topic_length, "the topic keeps its field");
        fuzz::check(window.topic_setter.get_length() <= IRC_WINDOW::max_setter_length, "the setter keeps its field");
        fuzz::check(window.name.get_length() <= IRC_WINDOW::max_channel_length, "the channel keeps its field");
        for (int16_t i = 0; i < window.lines.get_count(); ++i) {
            const RAW_STRING &text = window.lines.get(i)->text;
            for (int32_t c = 0; c < text.get_length(); ++c)
                fuzz::check(text.get_char(c) >= 32, "no control byte reaches a window line");
        }
        for (int16_t i = 0; i < window.names.get_count(); ++i)
            fuzz::check(window.names.get(i)->text.get_length() <= IRC_STRING::max_name_length, "a name keeps its field");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    IRCM_SERVER server;
    server.user_input(1, RAW_STRING("/join #chan"));
    feed(server, reinterpret_cast<const uint8_t *>(prologue), std::strlen(prologue));
    fuzz::check(server.get_window(1).in_use, "the own join is taken");
    feed(server, data, size);
    check_windows(server);
    return 0;
}
