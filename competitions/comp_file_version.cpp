/*
 * Holds the format numbers that readers consult, one pair for the whole process; a value set here
 * stays until the next set.
 */
#include "competitions/comp_file_version.h"

namespace {
int32_t comp_file_version = comp_file_versions::current;
uint8_t stats_format = stats_formats::current;
} // namespace

int32_t get_comp_file_version()
{
    return comp_file_version;
}

void set_comp_file_version(int32_t version)
{
    comp_file_version = version;
}

uint8_t get_stats_format()
{
    return stats_format;
}

void set_stats_format(uint8_t format)
{
    stats_format = format;
}
