#pragma once

// The set-up window's arrows that step a number shown beside them.

#include <QString>

#include <limits>

/// How far the arrows go. Only typing gives a number beyond them, and it stays until a click leads back.
struct SpinnerLimits {
    int least = 1;
    int most = std::numeric_limits<int>::max();
};

/// One click: `step` is 1 for the up arrow and -1 for the down arrow.
int spin(int shown, int step, SpinnerLimits limits);

/// One click of the minutes spinner. It stops at 1 and at 200.
int step_minutes(const QString& minutes, int step);
