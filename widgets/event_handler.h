// Handlers: what events are sent to. A handler that does not consume an event passes it
// to the next handler of its chain: a widget's next handler is its parent, so an
// unhandled event rises through the tree; an attachment's is the following attachment of
// the same list, so a dispatch to the first attachment runs through the whole list.
#pragma once

#include <cstdint>

class ATTACHMENT;
class EVENT;
class PROPERTY_LIST;
class RAW_STRING;

class EVENT_HANDLER
{
public:
    EVENT_HANDLER() = default;
    EVENT_HANDLER(const EVENT_HANDLER &) = delete;
    EVENT_HANDLER &operator=(const EVENT_HANDLER &) = delete;
    virtual ~EVENT_HANDLER() = default;

    // An event of the type (with a copy of the properties) built on the stack, posted and
    // destroyed; the result of the post.
    virtual bool send_event_with_properties(uint32_t type, const PROPERTY_LIST &properties);
    virtual bool send_event(uint32_t type);
    // Names this handler under 'evtg', then dispatches.
    virtual bool post_event(EVENT &event);
    // The chain dispatch: this handler (or, with skip_self, the next one), then the ones
    // after it until one takes the event, unless no_bubbling stops at the first.
    virtual bool dispatch_event(EVENT &event);
    // True when the handler consumed the event.
    virtual bool handle_event(uint32_t type, EVENT &event) = 0;
    virtual uint32_t get_category() const = 0;
    virtual uint32_t get_id() const { return 0; }
    // "unknown event handler (%08x)" with the handler's address; answers out.
    virtual RAW_STRING &describe(RAW_STRING &out) const;

    // Not owned; null at construction.
    EVENT_HANDLER *get_next_handler() const { return next; }
    void set_next_handler(EVENT_HANDLER *handler) { next = handler; }

private:
    EVENT_HANDLER *next = nullptr;
};

// A handler with two lists of attachments that see its events before and after it.
class ATTACHABLE_EVENT_HANDLER : public EVENT_HANDLER
{
public:
    ATTACHABLE_EVENT_HANDLER() = default;
    // Deletes every attachment.
    ~ATTACHABLE_EVENT_HANDLER() override;

    // The pre-list (unless skip_attachments), the handler's own chain dispatch (unless
    // stop_when_handled and already handled), then the post-list likewise; 'evat' names
    // this handler meanwhile and holds its earlier value again afterwards.
    bool dispatch_event(EVENT &event) override;
    // The chain dispatch of EVENT_HANDLER started at this handler.
    virtual bool dispatch_to_self(EVENT &event);

    // Pushes the attachment onto the front of the pre-list (before) or of the post-list,
    // so the one attached last is offered events first; the handler owns it from then on.
    // Answers the attachment (none for none).
    ATTACHMENT *attach(ATTACHMENT *attachment, bool before);
    // Deletes every attachment of both lists, the pre-list first.
    void detach_all();
    ATTACHMENT *get_pre_attachments() const { return pre_attachments; }
    ATTACHMENT *get_post_attachments() const { return post_attachments; }

private:
    // Offers the event to every attachment of the list, bubbling along it.
    static bool dispatch_to_list(ATTACHMENT *first, EVENT &event);
    static void delete_list(ATTACHMENT *&first);

    ATTACHMENT *pre_attachments = nullptr;
    ATTACHMENT *post_attachments = nullptr;
};
