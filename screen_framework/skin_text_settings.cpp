/*
 * Builds the shared settings on the first call and returns them by reference.
 */
#include "screen_framework/skin_text_settings.h"

SKIN_TEXT_SETTINGS &get_skin_text_settings()
{
    static SKIN_TEXT_SETTINGS settings;
    return settings;
}
