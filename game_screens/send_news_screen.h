// Screen 18: the form on which one human manager writes a message to another, opened for
// the recipient. Its server side files the message in the recipient's inbox.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>

class MESSAGE;
class PERSON;
struct SELECT_SCREEN_INFO;

class SEND_NEWS_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 18;
    // The request that sends the message: the recipient's person reference, the subject
    // and the body.
    static constexpr int32_t send_request = 1;
    // How much a message matters to its recipient.
    static constexpr uint8_t message_importance = 10;

    explicit SEND_NEWS_SCREEN(PERSON *recipient) : recipient(recipient) {}

    uint32_t get_screen_id() const override { return screen_id; }
    PERSON *get_recipient() const { return recipient; }

    // One request of the screen, the message positioned after the request code. The
    // message goes only from the requesting window's own human manager to a human
    // manager; a request that cannot be read whole sends nothing. True when it was sent.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    PERSON *recipient;
};
