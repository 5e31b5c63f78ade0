/*
 * Carries an event through the widget tree. A posted event is marked with its target and
 * dispatched; a plain handler offers it to itself and then up the chain of next handlers until one
 * handles it. An attachable handler puts its own attachment lists before and after that step. It
 * owns those attachments and deletes them when it is destroyed.
 */
#include "widgets/event_handler.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "widgets/attachment.h"
#include "widgets/event.h"

#include <cinttypes>

bool EVENT_HANDLER::send_event_with_properties(uint32_t type, const PROPERTY_LIST &properties)
{
    EVENT event(type, properties, 0);
    return post_event(event);
}

bool EVENT_HANDLER::send_event(uint32_t type)
{
    EVENT event(type, 0);
    return post_event(event);
}

bool EVENT_HANDLER::post_event(EVENT &event)
{
    // Only posting sets the target; dispatch_event leaves it alone, so an event passed on keeps
    // its first target.
    event.set_handler(EVENT::target_key, this);
    return dispatch_event(event);
}

bool EVENT_HANDLER::dispatch_event(EVENT &event)
{
    const bool no_bubbling = event.no_bubbling();
    // Read once, so every handler on the way up is called with the same type even if one changes
    // the event's.
    const uint32_t type = event.get_type();
    EVENT_HANDLER *handler = this;
    if (event.skip_self()) {
        // With itself left out and no bubbling, there is nobody to offer the event to.
        if (no_bubbling)
            return false;
        handler = next;
    }
    // Bubbling calls each ancestor's handle_event directly: its attachments and its mask
    // are not consulted while an event rises.
    while (handler) {
        const bool handled = handler->handle_event(type, event);
        if (no_bubbling || handled)
            return handled;
        handler = handler->next;
    }
    return false;
}

RAW_STRING &EVENT_HANDLER::describe(RAW_STRING &out) const
{
    out.format("unknown event handler (%08" PRIxPTR ")", reinterpret_cast<uintptr_t>(this));
    return out;
}

ATTACHABLE_EVENT_HANDLER::~ATTACHABLE_EVENT_HANDLER()
{
    detach_all();
}

bool ATTACHABLE_EVENT_HANDLER::dispatch_to_self(EVENT &event)
{
    // Named with its class on purpose: a plain dispatch_event call would reach the override below
    // and recurse without end.
    return EVENT_HANDLER::dispatch_event(event);
}

bool ATTACHABLE_EVENT_HANDLER::dispatch_to_list(ATTACHMENT *first, EVENT &event)
{
    // An attachment list is walked to its end whatever the event says about bubbling:
    // bubbling along a list means being offered to every attachment in it.
    const uint32_t flags = event.get_flags();
    event.set_flags(flags & ~EVENT::no_bubbling_flag);
    const bool handled = first->dispatch_event(event);
    // The flags go back as they were, so bubbling is again off for the steps that follow, and a
    // flag changed by an attachment does not last.
    event.set_flags(flags);
    return handled;
}

bool ATTACHABLE_EVENT_HANDLER::dispatch_event(EVENT &event)
{
    const bool had_attached = event.has_property(EVENT::attached_key);
    // Kept because an event may be dispatched again while another handler is still handling it;
    // that outer handler must find its own 'evat' afterwards.
    const TYPED_VALUE attached = event.get_value(EVENT::attached_key);
    event.set_handler(EVENT::attached_key, this);

    const bool attachments = !event.skip_attachments();
    bool outcome = false;
    if (attachments && pre_attachments)
        outcome = dispatch_to_list(pre_attachments, event);
    // A true outcome ends the dispatch only with the stop flag. Otherwise the next step runs and
    // its answer replaces the earlier one: true from the first list and false from the handler
    // give false.
    if (!(outcome && event.stop_when_handled()))
        outcome = dispatch_to_self(event);
    if (attachments && post_attachments && !(outcome && event.stop_when_handled()))
        outcome = dispatch_to_list(post_attachments, event);

    if (had_attached)
        event.set_value(EVENT::attached_key, attached);
    else
        event.remove_property(EVENT::attached_key);
    return outcome;
}

ATTACHMENT *ATTACHABLE_EVENT_HANDLER::attach(ATTACHMENT *attachment, bool before)
{
    if (!attachment)
        return nullptr;
    ATTACHMENT *&head = before ? pre_attachments : post_attachments;
    // The newest attachment goes to the front: after attaching A and then B, B is offered the
    // event first. From here on the list owns it, so it must come from new and be in one list
    // only.
    attachment->set_next_handler(head);
    head = attachment;
    return attachment;
}

void ATTACHABLE_EVENT_HANDLER::delete_list(ATTACHMENT *&first)
{
    ATTACHMENT *attachment = first;
    // The head is cleared first, so the list already reads as empty while its attachments are
    // being destroyed.
    first = nullptr;
    while (attachment) {
        // The link must be read before the delete, as it lies in the attachment itself.
        ATTACHMENT *following = attachment->get_next_attachment();
        delete attachment;
        attachment = following;
    }
}

void ATTACHABLE_EVENT_HANDLER::detach_all()
{
    delete_list(pre_attachments);
    delete_list(post_attachments);
}
