#include "match/match_server.h"

MATCH_SERVER::MATCH_SERVER() : PROCESS(process_ids::match_server) {}

bool MATCH_SERVER::is_serving_match() const
{
    // No match session exists before the match engine.
    return false;
}

MATCH_SESSION *MATCH_SERVER::find_session(uint32_t handle) const
{
    return nullptr;
}

MATCH_SERVER *get_match_server()
{
    return dynamic_cast<MATCH_SERVER *>(PROCESS_TABLE::find_process(process_ids::match_server));
}
