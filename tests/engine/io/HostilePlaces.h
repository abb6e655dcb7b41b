#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace Engine::Testing {

// Places a save cannot be written to, made for real. Root writes into read-only folders, so
// these use what stops root too; each says whether it could be made (tests skip otherwise).

// A folder with the immutable flag (chattr +i): nothing in it can be created, renamed or
// removed. Not every file system has the flag.
class ImmutableDirectory {
  public:
    explicit ImmutableDirectory(std::filesystem::path dir) : dir_(std::move(dir)) {
        std::filesystem::create_directories(dir_);
        made_ = SetFlag(true);
    }
    ~ImmutableDirectory() {
        if (made_) {
            SetFlag(false);
        }
    }
    ImmutableDirectory(const ImmutableDirectory&) = delete;
    ImmutableDirectory& operator=(const ImmutableDirectory&) = delete;
    bool Made() const { return made_; }
    const std::filesystem::path& Path() const { return dir_; }

  private:
    bool SetFlag(bool on) {
        const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    std::filesystem::path dir_;
    bool made_ = false;
};

// A tiny file system of its own (a tmpfs, mounting needs root) filled to the last byte: files
// can be made in it, but no byte written. Free() makes room again.
class FullDirectory {
  public:
    explicit FullDirectory(std::filesystem::path dir) : dir_(std::move(dir)) {
        std::filesystem::create_directories(dir_);
        if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=256k") != 0) {
            return;
        }
        mounted_ = true;
        std::ofstream filler(dir_ / ".filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        filler.close();
        // Some bytes may still fit in the last block: fill them one at a time.
        std::ofstream tail(dir_ / ".filler", std::ios::binary | std::ios::app);
        while (tail.put('x') && tail.flush()) {
        }
    }
    ~FullDirectory() {
        if (mounted_) {
            ::umount2(dir_.c_str(), MNT_DETACH);
        }
    }
    FullDirectory(const FullDirectory&) = delete;
    FullDirectory& operator=(const FullDirectory&) = delete;
    bool Made() const { return mounted_; }
    const std::filesystem::path& Path() const { return dir_; }
    void Free() {
        std::error_code ec;
        std::filesystem::remove(dir_ / ".filler", ec);
    }

  private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

// While it lives, files this process writes cannot grow past `bytes` (for root too): a write
// beyond fails as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace Engine::Testing
