#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// One process at a time on a data directory: an advisory lock on a lock file inside it, held
// while this lives. The system lets go of it when the process ends, however it ends, so a
// killed game never keeps its save locked.
class DataLock {
  public:
    static constexpr std::string_view kFileName = "lanehold.lock";
    enum class State { Held, Busy, Failed };

    DataLock() = default;
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    // Takes the lock of `directory` (which must exist) without waiting. Busy: another process
    // holds it. Failed: the lock file cannot be made or locked; `error` says why.
    State Acquire(const std::filesystem::path& directory, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace Engine
