#pragma once

// A lock that processes respect, for files that more than one copy of a program may change.

#include "platform/failure.h"

#include <cerrno>
#include <chrono>

/// Held by at most one process, through a lock file that stays where it is. The system lets a lock go when its process
/// ends, however it ends, so none is ever left behind; and programs started meanwhile do not inherit it.
class ProcessLock {
public:
    explicit ProcessLock(QString path);
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    /// Takes the lock, waiting at most `patience` for another holder to let it go. Taking it again is no failure.
    /// The failure is `held_elsewhere` if someone else still has it, or why the lock file could not be opened.
    [[nodiscard]] MaybeFailure take(std::chrono::milliseconds patience = {});
    bool is_held() const { return descriptor >= 0; }

    static constexpr int held_elsewhere = EWOULDBLOCK;

private:
    QString path;
    int descriptor = -1;
};
