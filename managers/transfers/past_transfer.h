// The transfer history: completed moves not yet written to their year's history file, and
// the answers of history look-ups kept for the screens that asked.
#pragma once

class PAST_TRANSFER
{
};

class CLIENT_PAST_TRANSFERS
{
};
