#pragma once

#include "simulators/router.h"

/// Carries out one typed line and returns the router's reply, which is empty for most commands.
QString run_command(Router& router, const QString& line);

/// What "?" shows: the commands of the router's mode that begin as `typed` does. Its last word may be cut short.
QStringList known_commands(const Router& router, const QString& typed);
