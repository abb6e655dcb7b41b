/*
 * Keeps typed preferences (ints, floats, texts) in one in-memory map and saves the whole map as a
 * JSON file. Getters read the map alone; a set or delete goes on to WriteStore, which marks it
 * pending while a batch is open and otherwise writes the complete file through a temporary, a
 * backup and a rename. Open comes before changes meant for the disk: it starts by closing, which
 * empties the map, then takes the directory lock and loads the file or its backup. Damaged files
 * and entries of the wrong kind are renamed rather than dropped, so even a getter can cause a
 * write. Without a usable file the same calls work in memory, and the save status tells why.
 */
#include "engine/io/Prefs.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/io/DataLock.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Json.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

using Entry = std::variant<int, float, std::string>;
using Values = std::map<std::string, Entry, std::less<>>;

// The state shared by every function here. `open` says commits reach `file`; `openFailed` says a
// file was asked for but commits can only be counted as failed; `busy` says another process holds
// the directory. With all three false, no file is in use and commits are counted without being
// failures.
struct Store {
    Values values;
    fs::path file;
    bool open = false;
    bool flushed = true;  // each commit waits for the disk
    int batchDepth = 0;
    bool pending = false;  // sets made inside a batch that are not on disk yet
    uint64_t commits = 0;  // writes made (or, with no file open, that would have been made)
    DataLock lock;
    bool busy = false;        // another process plays on the directory
    bool openFailed = false;  // a file was asked for and cannot be used: nothing is saved
    Prefs::SaveStatus saving;
    fs::path lostKeptAs;
};

// Built on first use, so it exists whenever another static object calls in during start-up. No
// mutex guards the store, so calls that touch it must not overlap between threads.
Store& TheStore() {
    static Store store;
    return store;
}

// Appends to the full name instead of replacing the extension: "dir/a.json" with ".bak" gives
// "dir/a.json.bak". The result stays in the same directory, which the renames between these names
// rely on.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// ---- reading ---------------------------------------------------------------------------------

enum class Outcome { Missing, Unreadable, Damaged, Good };

// ReadStoreFile puts this text in `problem` and Prefs::Open compares against it to tell NotAFile
// from NoPermission, so both have to use this constant.
constexpr std::string_view kNotARegularFile = "not a regular file";

// `problem` is empty for Missing and Good. For Damaged, `values` holds entries only when the file
// parsed as an object; a file that is too large or does not parse leaves it empty.
struct ReadResult {
    Outcome outcome = Outcome::Missing;
    Values values;        // for a damaged file: the entries that could still be read
    std::string problem;  // what was wrong
};

// Replaces `content` with the file's bytes, reading blocks until read() returns 0, so a short read
// is not taken for the end. `error` is set only on failure, and `content` may then hold the part
// read so far.
bool ReadWhole(const fs::path& file, std::string& content, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    content.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before it read anything; trying again loses no data.
            if (errno == EINTR) {
                continue;
            }
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// The file is one object; each member is a key holding {"int": n}, {"float": x} or {"text": s}.
ReadResult ReadStoreFile(const fs::path& file) {
    ReadResult result;
    struct stat info {};
    // stat follows links, so a link to a regular file is read like the file itself. Only ENOENT
    // counts as Missing, because Missing lets Prefs::Open start empty and later write a new file;
    // any other error must not lead there.
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            result.outcome = Outcome::Missing;
        } else {
            result.outcome = Outcome::Unreadable;
            result.problem = std::strerror(errno);
        }
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.outcome = Outcome::Unreadable;
        result.problem = std::string(kNotARegularFile);
        return result;
    }
    // A file this large is no store the game wrote: reading it whole would only exhaust memory.
    if (auto problem = Json::SizeProblem(static_cast<std::uintmax_t>(info.st_size))) {
        result.outcome = Outcome::Damaged;
        result.problem = "the file is " + *problem;
        return result;
    }
    std::string content;
    if (!ReadWhole(file, content, result.problem)) {
        result.outcome = Outcome::Unreadable;
        return result;
    }
    Json::Value root;
    std::string parseError;
    if (!Json::Parse(content, root, &parseError)) {
        result.outcome = Outcome::Damaged;
        result.problem = content.empty() ? "the file is empty" : "does not parse: " + parseError;
        return result;
    }
    if (!root.is_object()) {
        result.outcome = Outcome::Damaged;
        result.problem = "expected an object of stored values, found " + Json::Describe(root);
        return result;
    }
    // One bad entry makes the whole file Damaged, but the loop goes on so that the good entries
    // are still collected. Only the first problem is spelled out: with three bad entries, `bad`
    // ends at 3 and the text adds "(and 2 more bad entries)".
    size_t bad = 0;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        const Json::Value& value = it.value();
        std::string problem;
        try {
            // The size check has to come first: the next branch takes value.begin().key(), and an
            // empty object has no first member.
            if (!value.is_object() || value.size() != 1) {
                problem = "expected {\"int\": ...}, {\"float\": ...} or {\"text\": ...}, found " +
                          Json::Describe(value);
            } else if (const std::string& kind = value.begin().key(); kind == "int") {
                int number = 0;
                Json::Decode(value.begin().value(), number);
                result.values.insert_or_assign(key, number);
            } else if (kind == "float") {
                float number = 0.0f;
                Json::Decode(value.begin().value(), number);
                result.values.insert_or_assign(key, number);
            } else if (kind == "text") {
                std::string text;
                Json::Decode(value.begin().value(), text);
                result.values.insert_or_assign(key, std::move(text));
            } else {
                problem = "unknown kind \"" + kind + "\"";
            }
        } catch (const Json::Error& e) {
            problem = e.Problem();
        }
        if (!problem.empty()) {
            if (bad++ == 0) {
                result.problem = "entry \"" + key + "\": " + problem;
            }
        }
    }
    if (bad > 0) {
        if (bad > 1) {
            result.problem += " (and " + std::to_string(bad - 1) + " more bad entries)";
        }
        result.outcome = Outcome::Damaged;
        return result;
    }
    result.outcome = Outcome::Good;
    return result;
}

// ---- writing ---------------------------------------------------------------------------------

// The file's text; `indent` -1 gives one compact line.
std::string Serialise(const Values& values, int indent = 2) {
    // Json::Value keeps insertion order and `values` is sorted by key, so equal values always give
    // the same text, whatever order they were set in.
    Json::Value root = Json::Value::object();
    for (const auto& [key, entry] : values) {
        Json::Value item = Json::Value::object();
        if (const int* i = std::get_if<int>(&entry)) {
            item["int"] = *i;
        } else if (const float* f = std::get_if<float>(&entry)) {
            item["float"] = Json::Encode(*f);
        } else {
            item["text"] = std::get<std::string>(entry);
        }
        root[key] = std::move(item);
    }
    // dump() throws on text that is not valid UTF-8. The second dump swaps the bad bytes for
    // replacement characters, so one such text does not keep all the other values from being
    // saved.
    try {
        return root.dump(indent) + (indent < 0 ? "" : "\n");
    } catch (const Json::Value::type_error&) {
        Log::Warning(
            "Prefs: a stored key or text is not valid UTF-8; writing it with "
            "replacement characters");
        return root.dump(indent, ' ', false, Json::Value::error_handler_t::replace) +
               (indent < 0 ? "" : "\n");
    }
}

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::string_view kStagedBackupInfix = ".bak.new-";

// Declared ahead of its definition because KeepBackup needs it.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error);

// A hard link to `file` under a new unique name beside it; false when the file system has no
// hard links (or the link fails otherwise).
bool LinkUnique(const fs::path& file, fs::path& linked) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = file;
        name += std::string(kStagedBackupInfix) + std::to_string(::getpid()) + "-" +
                std::to_string(counter++);
        if (::link(file.c_str(), name.c_str()) == 0) {
            linked = std::move(name);
            return true;
        }
        // Any other error would come back under another name too, so it ends the search at once
        // and KeepBackup copies the file instead.
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// The current file becomes the backup: hard-linked where the file system allows, else copied.
// The backup is replaced by a rename, so it is always one whole file. Anything but a file at
// the backup's name (a directory) would make every backup fail: it is moved aside first.
bool KeepBackup(const fs::path& file, std::string& error) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return true;  // nothing to keep yet
        }
        error = FileWriter::SystemError("cannot inspect", file);
        return false;
    }
    const fs::path backup = WithSuffix(file, ".bak");
    // lstat looks at the name itself, so a symbolic link here also counts as "not a file" and is
    // moved aside instead of being used as the backup.
    if (::lstat(backup.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        auto aside = MoveAside(backup, error);
        if (!aside) {
            return false;
        }
        Log::Warning("Prefs: " + backup.string() + " was not a file; moved it aside as " +
                     aside->string());
    }
    fs::path staged;
    // Linking leaves `file` under its own name, so it stays readable while the backup is replaced.
    // The staged name comes first because link() cannot replace an existing backup, whereas the
    // rename below swaps it in one step.
    if (!LinkUnique(file, staged)) {
        std::string content;
        std::string readError;
        if (!ReadWhole(file, content, readError)) {
            error = "cannot read " + file.string() + " to back it up: " + readError;
            return false;
        }
        if (!FileWriter::WriteUnique(file, kStagedBackupInfix, content, staged, error)) {
            return false;
        }
    }
    if (::rename(staged.c_str(), backup.c_str()) != 0) {
        error = FileWriter::SystemError("cannot rename into", backup);
        ::unlink(staged.c_str());
        return false;
    }
    return true;
}

// At every moment either `file` or "<file>.bak" is a whole good file: the new content goes to a
// new temporary file beside it and is flushed, the current file is kept as the backup, then
// the new one is renamed over the file and the directory flushed.
// `reason` gets the system's error number of a failure.
bool WriteAtomically(const fs::path& file, std::string_view content, bool flushed,
                     std::string& error, int& reason) {
    fs::path temporary;
    // Written in full before the backup is touched: a disk that fills up here leaves both the
    // current file and the old backup as they were.
    if (!FileWriter::WriteUnique(file, kTemporaryInfix, content, temporary, error, flushed)) {
        reason = errno;
        return false;
    }
    if (!KeepBackup(file, error)) {
        reason = errno;
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Taken before the message is built and the temporary removed, since both can change
        // errno.
        reason = errno;
        error = FileWriter::SystemError("cannot rename over", file);
        ::unlink(temporary.c_str());
        return false;
    }
    if (flushed) {
        FileWriter::SyncDirectoryOf(file);
    }
    return true;
}

// Temporary files a killed run left beside `file`: never the only copy of anything (the file
// or its backup is always whole), so they go.
void RemoveLeftovers(const fs::path& file) {
    std::error_code ec;
    const std::string name = file.filename().string();
    for (const auto& entry : fs::directory_iterator(FileWriter::DirectoryOf(file), ec)) {
        const std::string other = entry.path().filename().string();
        // The infixes end in "-" and follow the full file name, so the file itself, its ".bak" and
        // any ".corrupt-" copies do not match.
        const bool ours = other.starts_with(name + std::string(kTemporaryInfix)) ||
                          other.starts_with(name + std::string(kStagedBackupInfix));
        std::error_code typeError;
        if (ours && entry.is_regular_file(typeError) && !entry.is_symlink(typeError)) {
            ::unlink(entry.path().c_str());
        }
    }
}

// Groups system error numbers into what the player can be told. The 0 that WriteStore passes after
// an exception falls to Other.
Prefs::SaveFault FaultOf(int reason) {
    switch (reason) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // a file-size limit: as full as a disk for this game
            return Prefs::SaveFault::DiskFull;
        case EROFS:
            return Prefs::SaveFault::ReadOnly;
        case EACCES:
        case EPERM:
            return Prefs::SaveFault::NoPermission;
        case EISDIR:
        case ENOTDIR:
        case ELOOP:
            return Prefs::SaveFault::NotAFile;
        default:
            return Prefs::SaveFault::Other;
    }
}

// Records the latest fault and adds to the count. A later successful save resets only `fault`; the
// error text and the count stay until Prefs::Close.
void SaveFailed(Prefs::SaveFault fault, std::string error) {
    Prefs::SaveStatus& saving = TheStore().saving;
    saving.fault = fault;
    saving.error = std::move(error);
    ++saving.failedCommits;
}

// Where every change ends up. The file is rewritten whole from memory each time, so a save that
// succeeds also stores whatever earlier failed saves could not.
void WriteStore() {
    Store& store = TheStore();
    // Inside a batch only the mark is set, and the outermost Batch::Commit calls back here. Ten
    // sets in one batch thus cost one write and count as one commit.
    if (store.batchDepth > 0) {
        store.pending = true;
        return;
    }
    // Cleared before the attempt, so a failed write is not retried by itself; the next change
    // tries again.
    store.pending = false;
    ++store.commits;
    if (!store.open) {
        if (store.openFailed) {
            ++store.saving.failedCommits;  // the reason stays the one opening gave
        }
        return;
    }
    std::string error;
    int reason = 0;
    try {
        if (WriteAtomically(store.file, Serialise(store.values), store.flushed, error, reason)) {
            if (store.saving.fault != Prefs::SaveFault::None) {
                Log::Info("Prefs: saving to " + store.file.string() + " works again");
            }
            store.saving.fault = Prefs::SaveFault::None;
            return;
        }
    } catch (const std::exception& e) {
        error = e.what();
        reason = 0;
    }
    Log::Error("Prefs: could not save " + store.file.string() + ": " + error +
               "; the values are kept in memory");
    SaveFailed(FaultOf(reason), error);
}

// ---- damaged files ---------------------------------------------------------------------------

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts);
    return text;
}

// Renames a damaged file to "<file>.corrupt-<UTC time>" so that nothing is ever silently lost.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string stamp = UtcStamp();
    fs::path target = WithSuffix(file, ".corrupt-" + stamp);
    // rename() would silently replace an existing target, so a free name is looked for first. A
    // second file moved aside within the same second gets "-2", the next "-3".
    for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n) {
        target = WithSuffix(file, ".corrupt-" + stamp + "-" + std::to_string(n));
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        error = FileWriter::SystemError("cannot rename", file);
        return std::nullopt;
    }
    return target;
}

std::string DescribeEntry(const Entry& entry) {
    if (const int* i = std::get_if<int>(&entry)) {
        return "an int (" + std::to_string(*i) + ")";
    }
    if (const float* f = std::get_if<float>(&entry)) {
        return "a float (" + Json::ToText(*f) + ")";
    }
    return Json::Describe(Json::Value(std::get<std::string>(entry)));
}

// The first of "<key>.corrupt", "<key>.corrupt2", ... that is free or holds `entry` already.
std::string AsideKey(std::string_view key, const Entry& entry) {
    const Values& values = TheStore().values;
    std::string aside = std::string(key) + std::string(Prefs::CorruptSuffix);
    for (int n = 2;; ++n) {
        auto it = values.find(aside);
        if (it == values.end() || it->second == entry) {
            return aside;
        }
        aside = std::string(key) + std::string(Prefs::CorruptSuffix) + std::to_string(n);
    }
}

// The value of kind T under the key; one of another kind is moved aside and reads as none.
template <typename T>
const T* Lookup(std::string_view key, std::string_view kind) {
    // The pointer returned points into the map. It stays valid while other keys change, but not
    // once its own entry is erased or the store is closed.
    Values& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end()) {
        return nullptr;
    }
    if (const T* value = std::get_if<T>(&it->second)) {
        return value;
    }
    // The entry leaves its key before it is stored again, so the next read finds nothing, returns
    // the default and neither logs nor writes again. For example, a text under "gold" read as an
    // int moves to "gold.corrupt", and "gold" is then absent.
    Entry entry = std::move(it->second);
    values.erase(it);
    const std::string aside = AsideKey(key, entry);
    const std::string found = DescribeEntry(entry);
    values.insert_or_assign(aside, std::move(entry));
    WriteStore();
    Log::Error("Prefs: \"" + std::string(key) + "\" holds " + found + " where " +
               std::string(kind) + " is read; kept as \"" + aside + "\" and the default used");
    return nullptr;
}

// Replaces an entry whatever its kind: setting an int over a text simply drops the text, and only
// reads set a mismatch aside. It commits even when the value is unchanged.
template <typename T>
void Assign(std::string_view key, T value) {
    Values& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    WriteStore();
}

}  // namespace

bool Prefs::Open(const fs::path& file, bool flushed) {
    // Drops the previous store, lock and status first. `flushed` must be set after this, because
    // Close puts it back to true.
    Close();
    Store& store = TheStore();
    store.flushed = flushed;
    std::error_code ec;
    // Made absolute so that later saves reach the same file even if the working directory changes.
    fs::path path = fs::absolute(file, ec);
    if (ec) {
        path = file;
    }
    const std::string name = path.string();
    const fs::path backup = WithSuffix(path, ".bak");

    // From here on a store was asked for: whatever keeps it from the disk fails every commit.
    store.openFailed = true;
    fs::create_directories(FileWriter::DirectoryOf(path), ec);
    if (ec) {
        Log::Error("Prefs: cannot create the directory of " + name + ": " + ec.message() +
                   "; preferences are kept in memory only");
        store.saving.fault = FaultOf(ec.value());
        store.saving.error = "cannot create the directory of " + name + ": " + ec.message();
        return false;
    }

    std::string lockError;
    // Taken before anything is read, cleaned up or moved, so that two cooperating processes do not
    // repair the same files at once.
    switch (store.lock.Acquire(FileWriter::DirectoryOf(path), lockError)) {
        case DataLock::State::Held:
            // No other run is writing here: what a killed run left can go.
            RemoveLeftovers(path);
            break;
        case DataLock::State::Busy:
            // Busy is not a save fault: commits go on in memory without being counted as failed,
            // and Prefs::Busy tells the caller why Open returned false.
            store.openFailed = false;
            store.busy = true;
            return false;
        case DataLock::State::Failed:
            // Nothing to keep a second process out, so nothing of another's may be removed.
            Log::Warning("Prefs: " + lockError + "; playing on without the lock");
            break;
    }
    ReadResult main = ReadStoreFile(path);
    bool rewrite = false;
    switch (main.outcome) {
        case Outcome::Good:
            store.values = std::move(main.values);
            break;
        case Outcome::Unreadable:
            Log::Error("Prefs: cannot read " + name + ": " + main.problem +
                       "; preferences are kept in memory only");
            store.saving.fault = main.problem == kNotARegularFile ? Prefs::SaveFault::NotAFile
                                                                  : Prefs::SaveFault::NoPermission;
            store.saving.error = "cannot read " + name + ": " + main.problem;
            return false;
        case Outcome::Missing: {
            // With neither file nor backup this is a first run: nothing is logged, the store
            // starts empty, and the file appears with the first commit.
            ReadResult saved = ReadStoreFile(backup);
            if (saved.outcome == Outcome::Good) {
                // A save was stopped between keeping the backup and renaming the new file in.
                store.values = std::move(saved.values);
                rewrite = true;
                Log::Warning("Prefs: " + name + " is missing; restored it from " + backup.string());
            } else if (saved.outcome == Outcome::Damaged) {
                std::string error;
                auto aside = MoveAside(backup, error);
                if (aside) {
                    store.lostKeptAs = *aside;
                }
                Log::Error("Prefs: " + name + " is missing and its backup " + backup.string() +
                           " is damaged (" + saved.problem + "); " +
                           (aside ? "moved it aside as " + aside->string() : error) +
                           "; starting with empty preferences");
            } else if (saved.outcome == Outcome::Unreadable) {
                Log::Error("Prefs: " + name + " is missing and its backup " + backup.string() +
                           " cannot be read (" + saved.problem +
                           "); starting with empty preferences");
            }
            break;
        }
        case Outcome::Damaged: {
            std::string error;
            // Moved away before anything is written. The rewrite below then finds no current file
            // to back up, so the damaged content cannot replace a good backup.
            auto aside = MoveAside(path, error);
            if (!aside) {
                Log::Error("Prefs: " + name + " is damaged (" + main.problem +
                           ") and cannot be moved aside (" + error +
                           "); preferences are kept in memory only");
                store.saving.fault = FaultOf(errno);
                store.saving.error = error;
                return false;
            }
            std::string message = "Prefs: " + name + " is damaged (" + main.problem +
                                  "); moved it aside as " + aside->string() + "; ";
            ReadResult saved = ReadStoreFile(backup);
            // A good backup wins over the entries saved from the damaged file: it is older but
            // complete. `lostKeptAs` stays empty then, as it marks only the cases where no whole
            // store was found.
            if (saved.outcome == Outcome::Good) {
                store.values = std::move(saved.values);
                message += "using the backup " + backup.string();
            } else {
                if (saved.outcome == Outcome::Damaged) {
                    std::string backupError;
                    auto backupAside = MoveAside(backup, backupError);
                    message +=
                        "the backup is damaged too (" + saved.problem + ", " +
                        (backupAside ? "moved aside as " + backupAside->string() : backupError) +
                        "); ";
                } else if (saved.outcome == Outcome::Unreadable) {
                    message += "the backup cannot be read (" + saved.problem + "); ";
                } else {
                    message += "there is no backup; ";
                }
                message += "kept the " + std::to_string(main.values.size()) +
                           " values that could still be read";
                store.lostKeptAs = *aside;
                store.values = std::move(main.values);
            }
            Log::Error(message);
            rewrite = true;
            break;
        }
    }
    store.file = std::move(path);
    store.open = true;
    store.openFailed = false;
    // Only after `file` and `open` are set, or WriteStore would count a commit without writing. A
    // failed write here shows in the save status, while Open still returns true.
    if (rewrite) {
        WriteStore();
    }
    return true;
}

// Writes nothing: outside a batch each change has already been tried on the disk, but changes
// still pending in an open batch are dropped. `batchDepth` is left alone because live Batch
// objects will still lower it, and `commits` keeps counting across stores.
void Prefs::Close() {
    Store& store = TheStore();
    store.values.clear();
    store.file.clear();
    store.open = false;
    store.flushed = true;
    store.pending = false;
    store.lock.Release();
    store.busy = false;
    store.openFailed = false;
    store.saving = {};
    store.lostKeptAs.clear();
}

bool Prefs::Busy() {
    return TheStore().busy;
}

// A reference to the live status: later commits change what it shows, and Close resets it. Copy it
// to compare two moments.
const Prefs::SaveStatus& Prefs::Saving() {
    return TheStore().saving;
}

const fs::path& Prefs::LostStoreKeptAs() {
    return TheStore().lostKeptAs;
}

const fs::path& Prefs::File() {
    return TheStore().file;
}

// Built from memory, so it includes changes that are pending in a batch or could not be saved.
std::string Prefs::Snapshot() {
    return Serialise(TheStore().values, -1);
}

uint64_t Prefs::Commits() {
    return TheStore().commits;
}

bool Prefs::IsOpen() {
    return TheStore().open;
}

// Tries XDG_DATA_HOME, then HOME, then the user database, and last a path relative to the working
// directory. A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask. Nothing is
// created here; Open makes the directory.
fs::path Prefs::DefaultDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "lanehold";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return fs::path(home) / ".local" / "share" / "lanehold";
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) {
        return fs::path(entry->pw_dir) / ".local" / "share" / "lanehold";
    }
    return fs::path("lanehold");
}

fs::path Prefs::DefaultFile() {
    return DefaultDirectory() / FileName;
}

bool Prefs::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    // A whole number stored as a float (4321.0, as another writer may store it) is that int;
    // one with a fraction, or beyond an int's range, is set aside as any other kind would be.
    Values& values = TheStore().values;
    if (auto it = values.find(key); it != values.end()) {
        if (const float* stored = std::get_if<float>(&it->second)) {
            const double whole = static_cast<double>(*stored);
            // The range is checked before the cast, since converting an out-of-range value to int
            // is undefined. 2147483648.0 is above the largest int, 2147483647, and goes on to
            // Lookup to be set aside; -2147483648.0 is accepted. The entry itself stays a float.
            if (std::isfinite(whole) && std::trunc(whole) == whole &&
                whole >= static_cast<double>(std::numeric_limits<int>::min()) &&
                whole <= static_cast<double>(std::numeric_limits<int>::max())) {
                return static_cast<int>(whole);
            }
        }
    }
    const int* value = Lookup<int>(key, "an int");
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    // Unlike GetInt, this converts nothing: an int stored under the key is set aside and the
    // default returned.
    const float* value = Lookup<float>(key, "a float");
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Lookup<std::string>(key, "a text");
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Assign(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no notation for NaN or infinity. The value already under the key, if there is one,
    // stays.
    if (!std::isfinite(value)) {
        Log::Warning("Prefs: refused to store a value that is not a finite number under \"" +
                     std::string(key) + "\"");
        return;
    }
    Assign(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Assign(key, std::string(value));
}

// Keeps a text the caller could not use under a free ".corrupt" key and returns that key. The
// entry under `key` itself is untouched, and passing the same text again gives the same key.
std::string Prefs::SetAside(std::string_view key, std::string_view text) {
    Entry entry{std::string(text)};
    std::string aside = AsideKey(key, entry);
    Assign(aside, std::move(std::get<std::string>(entry)));
    return aside;
}

void Prefs::DeleteKey(std::string_view key) {
    Values& values = TheStore().values;
    auto it = values.find(key);
    // Deleting an absent key changes nothing, so it costs no write and no commit.
    if (it != values.end()) {
        values.erase(it);
        WriteStore();
    }
}

void Prefs::DeleteAll() {
    // Commits even when the map was already empty. The file as it was before this save becomes the
    // backup.
    TheStore().values.clear();
    WriteStore();
}

// Batches nest by depth: with an outer and an inner one open the depth is 2, the inner commit
// lowers it to 1 and writes nothing, and the outer one reaches 0 and writes once.
Prefs::Batch::Batch() {
    ++TheStore().batchDepth;
}

Prefs::Batch::~Batch() {
    Commit();
}

void Prefs::Batch::Commit() {
    // Each batch lowers the depth only once, so the destructor does nothing after an explicit
    // Commit.
    if (!open_) {
        return;
    }
    open_ = false;
    Store& store = TheStore();
    if (store.batchDepth > 0) {
        --store.batchDepth;
    }
    // A batch in which nothing changed leaves `pending` false and costs no write.
    if (store.batchDepth == 0 && store.pending) {
        WriteStore();
    }
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Prefs", ProcessReset::Stage::Services, [] { Prefs::Close(); });

}  // namespace

}  // namespace Engine
