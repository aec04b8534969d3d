#pragma once
#include <cstddef>

namespace Orvik::Services::Http {

// The file descriptors the listeners' connections hold across the process, against its limit. A
// listener counts itself full when one more connection would leave less than a reserve (an eighth
// of the limit, at least 32) for everything else the process opens: its databases, logs, and the
// sanitizer's own checks, which fail outright when no descriptor is left.
class DescriptorBudget {
public:
    // Notes what the process holds before connections come; each listener calls it as it starts.
    static void NoteBaseline();
    // A connection's socket opens, or closes.
    static void Take();
    static void Give();
    static bool Low();
};

}  // namespace Orvik::Services::Http
