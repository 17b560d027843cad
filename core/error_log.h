#pragma once

#include "platform/failure.h"

#include <QDateTime>

/// Where a failure arose, as "error.log" names it.
struct Origin {
    const char* procedure;
    const char* source;
};

/// Appends a line to "error.log" in `folder`; to standard error if that cannot be written.
void log_error(const QString& folder, const QDateTime& when, Origin origin, const Failure& failure);
