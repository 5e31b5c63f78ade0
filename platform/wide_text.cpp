/*
 * Converts each UTF-16 unit on its own, so a surrogate pair fills two output bytes.
 */
#include "platform/wide_text.h"

#include "platform/host/host_clipboard.h"

void convert_wide_text(const uint16_t *text, char *output, int32_t count)
{
    if (!text || !output || count <= 0)
        return;
    for (int32_t i = 0; i < count; ++i)
        output[i] = host::to_code_page(text[i]);
}
