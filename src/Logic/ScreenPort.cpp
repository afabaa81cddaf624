/*
 * Holds the current port, a do-nothing one by default; scopes nest, so they must end in reverse
 * order.
 */
#include "Logic/ScreenPort.h"

#include <utility>

namespace {

ScreenPort no_screens;
ScreenPort* installed = &no_screens;

}  // namespace

ScreenPort::Scope::Scope(ScreenPort& port) : previous_(std::exchange(installed, &port)) {}

ScreenPort::Scope::~Scope() {
    installed = previous_;
}

ScreenPort& ScreenPort::current() {
    return *installed;
}
