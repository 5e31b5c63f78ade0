// The start-up logos, shown one after the other in the first window before any
// process's idle step runs.
#pragma once

// One step of the sequence; false once it is over.
bool show_startup_logos();
