#pragma once

/// Initialises every state holder, in start-up order. The language must be chosen already, since the workers
/// get their names here; reading the clock, `main_param::init` and loading the save come afterwards.
void init_state_holders();
