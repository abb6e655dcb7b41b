/*
 * Holds an exclusive, non-blocking flock on a file in the data directory by keeping its descriptor
 * open. Acquire stores the descriptor in fd_ only once the lock is taken and closes it on the
 * failing paths after opening. The lock file stays on disk after Release, so its presence alone
 * does not mean that it is locked.
 */
#include "engine/io/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

DataLock::~DataLock() {
    Release();
}

void DataLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the only descriptor lets go of the lock
        fd_ = -1;
    }
}

DataLock::State DataLock::Acquire(const std::filesystem::path& directory, std::string& error) {
    // An earlier lock is given up first, so after Busy or Failed this object holds nothing.
    Release();
    const std::filesystem::path file = directory / kFileName;
    // Never through a link: a planted one would make the game create files elsewhere.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    // Saved before the second open can overwrite it; the message below gives the reason of the
    // first attempt.
    int reason = errno;
    if (fd < 0 && (reason == EACCES || reason == EROFS || reason == EPERM)) {
        fd = ::open(file.c_str(), O_RDONLY | kFlags);  // a read-only folder can still be locked
    }
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " +
                (reason == ELOOP ? std::string("it is a symbolic link (not followed)")
                                 : std::string(std::strerror(reason)));
        return State::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "cannot use the lock file " + file.string() + ": it is not a regular file";
        ::close(fd);
        return State::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A signal interrupted the call, so it is tried again; EWOULDBLOCK below means that the
        // lock is held elsewhere.
        if (errno == EINTR) {
            continue;
        }
        // Copied because close may change errno.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            error = "another process holds " + file.string();
            return State::Busy;
        }
        error = "cannot lock " + file.string() + ": " + std::strerror(reason);
        return State::Failed;
    }
    fd_ = fd;
    return State::Held;
}

}  // namespace Engine
