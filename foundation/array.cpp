#include "foundation/array.h"

#include "foundation/error_reporter.h"

void report_array_out_of_bounds()
{
    report_error(true, "array access out of bounds", 0);
}
