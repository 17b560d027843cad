/*
 * Takes an flock on a file in the constructor and gives it up in the destructor. The descriptor is
 * opened first and then polled for the lock; if either step fails, the object holds no descriptor,
 * only the reason.
 */
#include "platform/file_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

int open_lock_file(const QByteArray& name)
{
    // A link is not followed: what it points to is no business of the lock.
    const int descriptor = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // flock needs no write access, so a file that may only be read can still be locked.
    return descriptor >= 0 || errno != EACCES ? descriptor : open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

MaybeFailure lock(int descriptor, std::chrono::milliseconds patience)
{
    using namespace std::chrono_literals;
    if (descriptor < 0)
        return Failure{errno, qt_error_string(errno)};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Failure{errno, qt_error_string(errno)};
        // Checked after a try, so even a patience of 0 gets one attempt.
        if (std::chrono::steady_clock::now() >= deadline)
            return Failure{EWOULDBLOCK, "another copy of the program holds it"};
        std::this_thread::sleep_for(5ms);
    }
    return {};
}

} // namespace

FileLock::FileLock(const QString& path, std::chrono::milliseconds patience)
    : descriptor(open_lock_file(QFile::encodeName(path))), why_not(lock(descriptor, patience))
{
    if (why_not) {
        why_not->description = path + ": " + why_not->description;
        // With -1 left behind, the destructor does not close the same number again, which may by
        // then belong to another file.
        if (descriptor >= 0)
            close(std::exchange(descriptor, -1));
    }
}

FileLock::~FileLock()
{
    if (descriptor >= 0)
        close(descriptor); // Which lets go of the lock.
}
