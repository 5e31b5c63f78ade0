// Screen 18: the form on which one human manager writes a message to another, opened for
// the recipient. It needs nothing from the game side and shows at once; "Send" sends the
// subject and the body and goes back. Its server side files the message in the
// recipient's inbox.
#pragma once

#include "foundation/raw_string.h"
#include "game_screens/global_screen.h"

#include <cstdint>

class MESSAGE;
class PERSON;
struct SELECT_SCREEN_INFO;

class SEND_NEWS_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 18;
    // The request that sends the message: the recipient's person reference, the subject
    // and the body.
    static constexpr int32_t send_request = 1;
    // How much a message matters to its recipient.
    static constexpr uint8_t message_importance = 10;
    // The longest subject and body the edit boxes take and the game side files.
    static constexpr int32_t max_subject_length = 25;
    static constexpr int32_t max_body_length = 100;

    static constexpr uint32_t subject_id = 0x7375626Au;     // 'subj'
    static constexpr uint32_t body_id = 0x6D657373u;        // 'mess'
    static constexpr uint32_t subject_action = 0x73626368u; // 'sbch'
    static constexpr uint32_t body_action = 0x6D736368u;    // 'msch'
    static constexpr uint32_t send_action = 0x73656E64u;    // 'send'
    static constexpr int16_t box_width = 600;
    static constexpr int16_t body_height = 80;

    explicit SEND_NEWS_SCREEN(PERSON *recipient);
    // The screen its history saved: the subject, the body and the recipient. A text that
    // cannot be read is left empty, a text past its box's length is cut to it, and a
    // recipient that cannot be read is none.
    explicit SEND_NEWS_SCREEN(MESSAGE &arguments);

    PERSON *get_recipient() const { return recipient; }
    const RAW_STRING &get_subject() const { return subject; }
    const RAW_STRING &get_body() const { return body; }

    // The subject, the body and the recipient, as the history's constructor reads them.
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override { return true; }
    void request_refresh() override {}
    void read_data(int32_t, MESSAGE &) override {}
    bool get_sub_options(SUB_OPTION_BLOCK &) override { return false; }
    void build_contents() override;
    // The texts' changes, and 'send': nothing is sent while either text is empty (false);
    // else the message goes and the screen goes back at once.
    bool handle_action(uint32_t action, EVENT &event) override;

    // One request of the screen, the message positioned after the request code. The
    // message goes only from the requesting window's own human manager to a human
    // manager; a request that cannot be read whole, or whose subject or body is longer
    // than the screen lets him type, sends nothing. True when it was sent.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    void build_text_box(CONTAINER &parent, const char *title, uint32_t id, const RAW_STRING &text,
                        int32_t max_length, uint32_t action, bool multi_line);
    void enable_send();

    RAW_STRING subject;
    RAW_STRING body;
    PERSON *recipient = nullptr;
};
