// Built only by the dependency tests, against one library of the windows: it includes the header the test names,
// which that library must not see.
#include PROBE_HEADER
