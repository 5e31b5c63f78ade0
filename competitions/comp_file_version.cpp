#include "competitions/comp_file_version.h"

namespace {
int32_t comp_file_version = comp_file_versions::current;
} // namespace

int32_t get_comp_file_version()
{
    return comp_file_version;
}

void set_comp_file_version(int32_t version)
{
    comp_file_version = version;
}
