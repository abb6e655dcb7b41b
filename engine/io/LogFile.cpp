#include "engine/io/LogFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// A new file of our own in `directory`, made exclusively (nothing at its name, a link least of
// all, is opened instead); -1 with errno when it cannot be made.
int CreateUnique(const fs::path& directory, std::string_view stem, fs::path& made) {
    std::string pattern = (directory / stem).string() + "-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) {
        made = pattern;
    }
    return fd;
}

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(const fs::path& directory, std::string& error) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    const fs::path path = directory / kFileName;
    fs::path fresh;
    const int fd = CreateUnique(directory, std::string(kFileName) + ".new", fresh);
    if (fd < 0) {
        error = "cannot write the log " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISREG(info.st_mode)) {
            // The run before is kept (renaming moves names, it never writes through a link).
            ::rename(path.c_str(), (directory / kPreviousFileName).c_str());
        } else {
            // A link (or anything but a file) at the log's name is never followed out of the
            // data directory: it is moved aside, whole, and the log gets a file of its own.
            fs::path aside;
            const int placeholder =
                CreateUnique(directory, std::string(kFileName) + ".aside", aside);
            if (placeholder >= 0) {
                ::close(placeholder);
                if (::rename(path.c_str(), aside.c_str()) == 0) {
                    Log::Warning("the log's place " + path.string() + " held " +
                                 (S_ISLNK(info.st_mode) ? "a symbolic link" : "no regular file") +
                                 " (not followed); moved it aside as " + aside.string());
                } else {
                    ::unlink(aside.c_str());
                }
            }
        }
    }
    if (::rename(fresh.c_str(), path.c_str()) != 0) {
        error = "cannot write the log " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(fresh.c_str());
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) {
        error = "cannot write the log " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(file, path));
}

LogFile::~LogFile() {
    std::fclose(file_);
}

void LogFile::Write(LogLevel level, std::string_view text) {
    const std::string_view name = Log::LevelName(level);
    std::fputc('[', file_);
    std::fwrite(name.data(), 1, name.size(), file_);
    std::fwrite("] ", 1, 2, file_);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace Engine
