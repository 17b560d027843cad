#pragma once

#include "simulators/router.h"

/// Carries out one typed line and returns the router's reply, which is empty for most commands.
QString run_command(Router& router, const QString& line);
