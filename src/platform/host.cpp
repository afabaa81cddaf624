/*
 * Keeps a pointer to the host inside the living `HostScope`, and the free functions read time and
 * chance through it. A scope must therefore be alive whenever they are called.
 */
#include "platform/host.h"

#include <cassert>

#include "platform/chance_and_time.h"
#include "platform/numbers.h"
#include "platform/restartable.h"

namespace platform {
namespace {

Host* current_host = nullptr;

}  // namespace

HostScope::HostScope(Host host) : host_(std::move(host)) {
    assert(current_host == nullptr);
    current_host = &host_;
    Restartable::restore_all();
}

HostScope::~HostScope() {
    current_host = nullptr;
}

Host& host() {
    assert(current_host != nullptr);
    return *current_host;
}

double wall_ms() {
    return host().clock.wall_ms();
}

double since_start_ms() {
    return host().clock.since_start_ms();
}

double random_unit() {
    return host().random.next();
}

// With `count` 6, a draw of 0.99 gives 5.94, which drops to 5.
int random_below(int count) {
    return to_int(random_unit() * count);
}

}  // namespace platform
