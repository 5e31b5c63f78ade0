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
    beep();
    show_message_box(title, body);
    if (!warning)
        raise_error_exit();
}
