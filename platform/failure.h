#pragma once

#include <QString>

#include <cerrno>
#include <optional>

/// Why something asked of the system did not happen.
struct Failure {
    /// A code of <cerrno>, for the log, and never 0: the system's reason where it gave one; else the nearest: EIO for a
    /// write cut short or a printer that failed, ENOEXEC for a program that is there but could not be started,
    /// ENOTSUP where the desktop has no program for a file, EINVAL for damaged input, EFBIG for too much of it.
    int number = EIO;
    QString description;
};

/// What an action returns: nothing when it worked.
using MaybeFailure = std::optional<Failure>;
