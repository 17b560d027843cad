/*
 * Steps a number within its limits: 250 minutes typed stays at 250 on up and becomes 249 on down.
 */
#include "setup/spinners.h"

#include "core/text.h"

#include <algorithm>

int spin(int shown, int step, SpinnerLimits limits)
{
    if (step > 0 && shown >= limits.most)
        return shown;
    return std::max(shown + step, limits.least);
}

int step_minutes(const QString& minutes, int step)
{
    return spin(whole_number(minutes), step, {.least = 1, .most = 200});
}
