#pragma once

#include "platform/failure.h"

#include <chrono>

/// While it lives, holds an advisory lock on a file, which every copy of the program takes before it changes files that
/// two copies share. The system lets go of the lock when the process ends, however it ends, so a lock file that a
/// copy left behind when it died stands in nobody's way.
class FileLock {
public:
    /// Makes the file if it is missing, and waits at most `patience` for a copy that holds the lock.
    explicit FileLock(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Why the lock is not held, if it is not.
    const MaybeFailure& failure() const { return why_not; }

private:
    int descriptor = -1;
    MaybeFailure why_not;
};
