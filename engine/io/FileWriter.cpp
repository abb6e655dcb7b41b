#include "engine/io/FileWriter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes, flushes (where the target can be flushed) and closes; every step checked.
bool WriteAndClose(int fd, const fs::path& file, std::string_view bytes, bool flush,
                   std::string& error) {
    if (!WriteAll(fd, bytes)) {
        error = FileWriter::SystemError("cannot write", file);
        ::close(fd);
        return false;
    }
    if (flush && ::fsync(fd) != 0) {
        error = FileWriter::SystemError("cannot flush", file);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = FileWriter::SystemError("cannot close", file);
        return false;
    }
    return true;
}

}  // namespace

fs::path FileWriter::DirectoryOf(const fs::path& file) {
    fs::path parent = file.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

void FileWriter::SyncDirectoryOf(const fs::path& file) {
    const int fd = ::open(DirectoryOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    ::close(fd);
}

std::string FileWriter::SystemError(std::string_view what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool FileWriter::WriteUnique(const fs::path& file, std::string_view infix, std::string_view bytes,
                             fs::path& written, std::string& error, bool flush) {
    std::string pattern = file.string();
    pattern += infix;
    pattern += "XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = SystemError("cannot create a temporary file beside", file);
        return false;
    }
    written = pattern;
    if (!WriteAndClose(fd, written, bytes, flush, error)) {
        ::unlink(written.c_str());
        return false;
    }
    return true;
}

bool FileWriter::Replace(const fs::path& file, std::string_view bytes, std::string& error) {
    struct stat info {};
    const bool exists = ::stat(file.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        // Renaming over a device or a pipe would replace it instead of writing to it. A link to
        // one (/dev/stdout) is written through: writing is what its owner asked for.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            error = SystemError("cannot open", file);
            return false;
        }
        return WriteAndClose(fd, file, bytes, false, error);
    }
    struct stat link {};
    if (::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // Renaming would replace the link, writing through it would reach a file somewhere else.
        error = "cannot write " + file.string() + ": it is a symbolic link (not followed)";
        return false;
    }
    if (exists && S_ISDIR(info.st_mode)) {
        error = "cannot write " + file.string() + ": it is a directory";
        return false;
    }
    fs::path temporary;
    if (!WriteUnique(file, ".tmp-", bytes, temporary, error)) {
        return false;
    }
    // The temporary file is private; the file it becomes is readable as any file its owner
    // makes (a report or a picture meant to be opened): the old file's permissions where it
    // stood, else the usual ones under the process's umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = exists ? (info.st_mode & 07777) : (0666 & ~mask);
    if (::chmod(temporary.c_str(), mode) != 0) {
        error = SystemError("cannot set the permissions of", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = SystemError("cannot rename over", file);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectoryOf(file);
    return true;
}

}  // namespace Engine
