// Replies from a game server as the screen client manager routes them to its windows. The
// input is a run of replies, each a selector byte, a length byte and that many bytes of
// body after the head (fewer at the input's end). The selector's low three bits pick the
// code (0, 7, -1000, -999, -997, -995, -991, or the first four body bytes as the code),
// bits 3-4 the serial number (the current screen's, the pending one's, one long gone, or
// any), bit 5 a key that names no window, bit 6 a connection the window does not talk over.
// Every input starts from one window showing a screen with a child widget, another screen
// waiting for its data.
//
// Beyond not crashing: a reply reaches only the screen it may (data and child events the
// screen whose serial number it names, on the window's own connection; server messages
// the current screen), and no reply changes which screens the window has.
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "../support/staged_screen.h"

#include "foundation/class_info.h"
#include "foundation/message.h"
#include "platform/control.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"
#include "foundation/typed_value.h"
#include "widgets/event.h"
#include "widgets/widget.h"

#include <SDL2/SDL.h>

#include <memory>

namespace {

constexpr int32_t most_replies = 32;
constexpr int32_t codes[] = {0, 7, -1000, -999, -997, -995, -991};

class FUZZ_CONTROL : public CONTROL
{
public:
    FUZZ_CONTROL() : CONTROL("Screen Reply Fuzz") {}
    bool run_step() override { return false; }
};

class COUNTING_SCREEN : public STAGED_SCREEN
{
public:
    explicit COUNTING_SCREEN(bool ready) : ready(ready) {}
    bool ensure_data_requested() override { return ready; }
    void read_data(int32_t code, MESSAGE &message) override
    {
        fuzz::check(code >= 0, "data carries a code of 0 or more");
        ++data;
        for (uint8_t byte = 0; message.read_char(byte);) {
        }
    }
    void receive_server_message(int32_t code, MESSAGE &message) override
    {
        fuzz::check(code < 0, "a server message carries a negative code");
        ++messages;
        SCREEN::receive_server_message(code, message);
    }

    bool ready;
    int32_t data = 0;
    int32_t messages = 0;
};

// A child that reads what its event hands it.
class READING_WIDGET : public WIDGET
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(0x72647767u, widget_category, "READING_WIDGET") {}
        PERSISTENT *create() const override { return new READING_WIDGET; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    bool handle_event(uint32_t type, EVENT &event) override
    {
        // Besides the replies' events the child hears its own ('init' when it is added).
        auto *message = static_cast<MESSAGE *>(event.get_value(SCREEN::message_key).get_pointer());
        if (!message)
            return WIDGET::handle_event(type, event);
        for (uint8_t byte = 0; message->read_char(byte);) {
        }
        ++events;
        return true;
    }
    int32_t events = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static std::unique_ptr<FUZZ_CONTROL> control;
    if (!control) {
        // The window is drawn by SDL's software renderer in memory, as the tests' windows are.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        control = std::make_unique<FUZZ_CONTROL>();
        SCREEN_GEOMETRY settings;
        settings.design_width = 320;
        settings.design_height = 240;
        settings.minimum_width = 320;
        settings.minimum_height = 240;
        settings.maximum_width = 1600;
        settings.maximum_height = 1200;
        settings.window_options = 0x11;
        SCREEN_SETTINGS::store(settings, nullptr);
    }

    SCREEN_CLIENT_MANAGER manager;
    auto *shown = new COUNTING_SCREEN(true);
    auto *child = new READING_WIDGET;
    child->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x6B696420u)); // 'kid '
    shown->stage(child);
    manager.open_window(shown);
    fuzz::check(manager.get_client_count() == 1, "the window has its record");
    SCREEN_CLIENT *client = manager.get_client(0)->client;
    if (!client)
        return 0;
    const uint32_t key = manager.get_client(0)->client_key;
    auto *waiting = new COUNTING_SCREEN(false);
    EVENT go(WIDGET::goto_type, 0);
    go.set_value(WIDGET::screen_key, TYPED_VALUE::construct_pointer(waiting));
    client->go_to(go);
    const uint32_t gone_serial = shown->get_screen_serial() - 1;

    fuzz::REQUEST_READER replies(data, size, most_replies);
    for (fuzz::REQUEST next; replies.next(next);) {
        const uint8_t selector = next.selector;
        const uint8_t pick = selector & 0x07;
        int32_t code = pick < 7 ? codes[pick] : 0;
        if (pick == 7 && next.length >= 4)
            code = int32_t(uint32_t(next.body[0]) | uint32_t(next.body[1]) << 8 | uint32_t(next.body[2]) << 16 |
                           uint32_t(next.body[3]) << 24);
        const uint32_t serials[] = {shown->get_screen_serial(), waiting->get_screen_serial(), gone_serial,
                                    next.length > 0 ? next.body[0] * 977u : 5u};
        const uint32_t serial = serials[(selector >> 3) & 0x03];
        const bool stranger = (selector & 0x20) != 0;
        const bool elsewhere = (selector & 0x40) != 0;
        QVOS_MSG message;
        message.write_unsigned_long(stranger ? key + 1000 : key);
        message.write_unsigned_long(serial);
        message.write_unsigned_long(12);
        message.write_long(code);
        next.append_to(message);

        const int32_t before = shown->data + shown->messages + waiting->data + waiting->messages;
        manager.receive_message(message, 1, elsewhere ? 3 : -1);
        const int32_t after = shown->data + shown->messages + waiting->data + waiting->messages;
        if (stranger || elsewhere)
            fuzz::check(after == before, "a reply for no window of this connection reaches no screen");
        else if (code < 0 && code != -1000)
            fuzz::check(after == before + 1 && shown->messages > 0, "a server message reaches the current screen");
        else
            fuzz::check(after == before + ((serial == shown->get_screen_serial() ||
                                            serial == waiting->get_screen_serial()) ? 1 : 0),
                        "data reaches only the screen it names");
        fuzz::check(client->get_current() == shown && client->get_pending() == waiting,
                    "no reply changes the window's screens");
    }
    return 0;
}
