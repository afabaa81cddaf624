#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/scripted_host.h"
#include "support/temporary_home.h"

/// The names of the events of one kind, in order.
inline std::vector<std::string> names_of(const platform::OutgoingEvents& events,
                                         platform::OutgoingEvent::Kind kind) {
    std::vector<std::string> names;
    for (const auto& event : events) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

/// A scripted host in a temporary home, with every class-level field at its initial value.
class HostTest : public testing::Test {
protected:
    TemporaryHome home;
    platform::ScriptedHost host{{.home = home.path()}};
};
