#pragma once

#include <QString>

#include <optional>

/// Why something asked of the system did not happen.
struct Failure {
    int number = 0; ///< The failing layer's own error code, for the log.
    QString description;
};

/// What an action returns: nothing when it worked.
using MaybeFailure = std::optional<Failure>;
