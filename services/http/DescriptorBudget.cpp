/*
 * Keeps two process-wide atomic counts, connection sockets and the other descriptors seen at
 * listener start, and Low weighs their sum against the limit.
 */
#include "services/http/DescriptorBudget.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace Orvik::Services::Http {
namespace {

std::atomic<std::size_t> gHeld{0};
std::atomic<std::size_t> gBaseline{0};

}  // namespace

void DescriptorBudget::NoteBaseline() {
    std::error_code ec;
    std::size_t open = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) ++open;
    // What the listeners hold is counted apart.
    open -= std::min(open, gHeld.load());
    auto seen = gBaseline.load();
    // The baseline only rises; a failed exchange reloads seen, so a larger value from another
    // thread stays.
    while (open > seen && !gBaseline.compare_exchange_weak(seen, open)) {
    }
}

void DescriptorBudget::Take() { ++gHeld; }

void DescriptorBudget::Give() { --gHeld; }

bool DescriptorBudget::Low() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    // A limit of 1024 reserves 128, so Low turns true at 896.
    auto reserve = std::max<rlim_t>(32, limit.rlim_cur / 8);
    return static_cast<rlim_t>(gHeld.load() + gBaseline.load()) + reserve >= limit.rlim_cur;
}

}  // namespace Orvik::Services::Http
