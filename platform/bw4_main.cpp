#include "platform/program_entry.h"

int main(int argc, char **argv)
{
    return run_program_entry(argc, argv, nullptr);
}
