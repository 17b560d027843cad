#pragma once

#include "core/engine_state.h"

/// The help page: the user's own copy where there is one, else the program's.
QString help_file(const Paths& paths);
