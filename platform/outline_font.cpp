#include "platform/outline_font.h"

bool OUTLINE_FONT::load(const FOLDER &folder, const FILE_NAME &name)
{
    return false;
}
