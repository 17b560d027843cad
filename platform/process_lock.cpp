/*
 * Holds an flock on a file between take() and the destructor. take() opens the file, polls for the
 * lock until the patience runs out, and stores the descriptor only once it is locked, so is_held()
 * is true only with the lock in hand.
 */
#include "platform/process_lock.h"

#ifndef __linux__
#error "The lock between copies is written for Linux's flock, whose lock goes with its process however it ends."
#endif

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

Failure failure_of(int number, const QString& path)
{
    return {number, QDir::toNativeSeparators(path) + ": " + QString::fromLocal8Bit(std::strerror(number))};
}

} // namespace

ProcessLock::ProcessLock(QString path) : path(std::move(path)) {}

ProcessLock::~ProcessLock()
{
    if (descriptor >= 0)
        close(descriptor); // Lets the lock go.
}

MaybeFailure ProcessLock::take(std::chrono::milliseconds patience)
{
    // A second open would compete with our own lock, since flock treats separately opened
    // descriptors as rivals even within one process.
    if (is_held())
        return {};
    const QByteArray name = QFile::encodeName(path);
    int file = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Kept because the second open may overwrite errno; the reason reported is that of the first.
    const int number = errno;
    // One that exists can be locked in a folder that is not ours. A link is no lock of ours.
    if (file < 0 && number != ELOOP)
        file = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0)
        return failure_of(number, path);

    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int number = errno;
        if (number == EINTR)
            continue;
        // The deadline is looked at after a try, so the default patience of 0 still makes one
        // attempt. Other errors end the wait at once.
        if (number != held_elsewhere || std::chrono::steady_clock::now() >= deadline) {
            close(file);
            return number == held_elsewhere
                       ? Failure{number, QDir::toNativeSeparators(path) + ": held by another program"}
                       : failure_of(number, path);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    descriptor = file;
    return {};
}
