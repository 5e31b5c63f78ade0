#include "foundation/error_reporter.h"

#include "foundation/raw_string.h"
#include "platform/program_entry.h"

void report_error(bool warning, const char *text, int16_t code)
{
    report_error_string(warning, RAW_STRING(text ? text : ""), code);
}

void report_fatal_error(const char *text, int16_t code)
{
    report_error(false, text, code);
    raise_error_exit();
}

void report_error_string(bool warning, const RAW_STRING &text, int16_t code)
{
    // A key the language table lacks shows as it is.
    RAW_STRING title;
    title.translate(warning ? "Warning" : "Error", 0);
    RAW_STRING body(text);
    if (code != 0) {
        RAW_STRING suffix;
        suffix.format(" 0x%04X", static_cast<uint32_t>(static_cast<int32_t>(code)));
        title.append(suffix);
        body = title;
        body.append_text(": ");
        body.append(text);
    }
    // A warning is the program's own business: the operation goes on, and whatever the
    // person asked for that failed tells him so in its own words. It goes to the log. An
    // error ends the game, so the person is shown why before it does (the box is logged
    // too).
    if (warning) {
        write_to_log(title, body);
        return;
    }
    beep();
    show_message_box(title, body);
    raise_error_exit();
}
