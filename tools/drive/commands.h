#pragma once

#include <string>
#include <string_view>

#include "app/HeadlessGame.h"

/// Carries out one line of the driver's language and gives the answer, one line of JSON. A bad command
/// changes nothing. docs/headless.md lists the commands.
std::string run_command(HeadlessGame& game, std::string_view line);
