#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Stored preferences: named integers, floats and texts in one JSON file, kept across restarts.
// Every set is written through before it returns, atomically (temporary file, fsync, rename).
// A Batch groups the sets made while it lives into one atomic write. Until Open() is called the
// store lives in memory only (tests).
class Prefs {
  public:
    // Opens the store in `file`, creating its directory, and takes the directory's lock
    // (DataLock) for as long as it stays open. A file that does not parse is moved aside as
    // "<file>.corrupt-<time>" and the last good backup ("<file>.bak") is used if any; an error
    // is logged and the game goes on. Returns false when the file cannot be used at all (the
    // store then stays in memory, says so in the log and counts every commit as failed) or when
    // another process holds the directory (Busy(); nothing in it is touched). A store that is
    // not `flushed` (one in a scratch directory removed at exit) is still written whole and
    // atomically at every commit, but does not wait for the disk.
    static bool Open(const std::filesystem::path& file, bool flushed = true);
    // Whether the last Open() found another process playing on the directory.
    static bool Busy();
    // Back to an empty in-memory store.
    static void Close();
    // The open file; empty while the store is in memory only.
    static const std::filesystem::path& File();
    // $XDG_DATA_HOME/lanehold, else ~/.local/share/lanehold.
    static std::filesystem::path DefaultDirectory();
    // The store's file name inside a data directory, and DefaultDirectory() / that name.
    static constexpr std::string_view FileName = "prefs.json";
    static std::filesystem::path DefaultFile();
    // True between a successful Open() and Close(); otherwise sets live in memory only.
    static bool IsOpen();
    // How many writes the store has made: one per set outside a batch, one per outermost batch
    // that set something. Counted with no file open too, so tests see what would reach disk
    // together.
    static uint64_t Commits();
    // Every stored value as it stands, as one line of compact JSON in the file's layout (what
    // a replay starts from).
    static std::string Snapshot();

    // Why saving fails, in kinds a player can be told of.
    enum class SaveFault { None, DiskFull, ReadOnly, NoPermission, NotAFile, Other };
    struct SaveStatus {
        SaveFault fault = SaveFault::None;  // of the last commit (or of opening); None: it worked
        std::string error;                  // the last failure, in the system's words
        uint64_t failedCommits = 0;         // since the store was opened
    };
    // How saving goes. A failed commit keeps the values in memory and the next one tries again.
    static const SaveStatus& Saving();
    // Where the store was kept when it was damaged and no good backup could stand in for it (the
    // old progress is lost to this run); empty otherwise.
    static const std::filesystem::path& LostStoreKeptAs();

    static bool HasKey(std::string_view key);
    // A float holding a whole number within an int's range reads as that int.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // A value of another kind under the key is taken for damage: it is moved aside (as by
    // SetAside, in one write), an error is logged, and the read gives the default. A write that
    // fails (disk full, no permission) is logged and the value stays in memory; the next write
    // stores everything. Each write also keeps the previous file as "<file>.bak".

    // Stores `text` under the first of "<key>.corrupt", "<key>.corrupt2", ... that is free or
    // holds exactly this text already, and returns that key: what could not be read under `key`
    // is kept, and nothing kept earlier is ever written over.
    static std::string SetAside(std::string_view key, std::string_view text);
    // The suffix of the keys that hold what could not be read.
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    // While a Batch lives, sets are held and written once, together, when the outermost batch
    // ends (or Commit() is called). Nested batches join the outermost one: Commit() on a nested
    // batch only leaves it.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        void Commit();

      private:
        bool open_ = true;
    };
};

}  // namespace Engine
