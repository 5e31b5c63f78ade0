// The base of every layout attachment: what places a widget inside its container.
// Attachments register their class records in the category 'atch'.
#pragma once

#include "foundation/persistent.h"

#include <cstdint>

inline constexpr uint32_t attachment_category = 0x61746368u; // 'atch'

class ATTACHMENT : public PERSISTENT_PROPERTIED
{
};
