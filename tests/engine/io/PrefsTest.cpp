/*
 * Puts files on disk, opens the static Prefs store on them, and compares what its getters, its log
 * and the directory show afterwards. The plain helpers read and write the files without the store,
 * so what is on disk is judged apart from what is held in memory. Since the store is shared by the
 * whole process, a test closes or reopens it to make later reads come from the file. Log counts
 * depend on where a LogCapture starts or is cleared, so those lines cannot move freely. The last
 * fixture covers only how the default path follows the environment.
 */
#include "engine/io/Prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/core/Log.h"
#include "engine/io/DataLock.h"
#include "engine/io/HostilePlaces.h"
#include "engine/io/Json.h"
#include "engine/io/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Prefs;

// Binary mode keeps the bytes as they are, so whole files can be compared with ==. A file that
// cannot be opened gives an empty text, the same as an empty file.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content behind the store's back. The stream closes on return, so an Open that
// follows sees all of it. The parent directory must exist.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Appends to the name without a separator: "prefs.json" and ".bak" give "prefs.json.bak". The /
// operator would name a child of the file instead.
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// The int stored under `key` in a prefs file as it lies on disk.
std::optional<int> StoredInt(const fs::path& file, const std::string& key) {
    Engine::Json::Value root;
    std::string error;
    // An unreadable file and a missing key both give nullopt, so a comparison with a number fails
    // in either case instead of throwing.
    if (!Engine::Json::ReadFile(file, root, error) || !root.contains(key)) {
        return std::nullopt;
    }
    // Each entry is an object whose member name is its kind: {"COINS":{"int":5}} gives 5. The key
    // asked for must hold an int.
    return root[key]["int"].get<int>();
}

// "prefs.json.corrupt-" followed by a UTC time yyyymmddThhmmss.
bool IsCorruptName(const std::string& name) {
    const std::string prefix = "prefs.json.corrupt-";
    // Eight date digits, the T and six time digits make 15. Checking the length first keeps the
    // indexing below within the name.
    if (name.size() != prefix.size() + 15 || !name.starts_with(prefix)) {
        return false;
    }
    for (size_t i = 0; i < 15; ++i) {
        const char c = name[prefix.size() + i];
        // Position 8 is the T between date and time. The cast matters because isdigit is undefined
        // for negative char values. Only the shape is checked, not whether the digits form a real
        // date.
        if (i == 8 ? c != 'T' : !std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Matches anywhere in the name, so a backup moved aside ("prefs.json.bak.corrupt-...") counts as
// well as the main file. The order is whatever the directory gives, so callers rely on the count
// or on a single result.
std::vector<fs::path> CorruptFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Each test gets a new fixture and so an empty directory of its own. file_ is built from dir_ and
// must stay declared after it; it is only a path, and nothing exists there until a test writes or
// opens it.
class PrefsTest : public ProcessTest {
  protected:
    Engine::Testing::TempDirectory dir_;
    fs::path file_ = dir_ / "prefs.json";
};

// Runs without any Open, so it also shows that sets, reads and deletes work on a store held in
// memory alone.
TEST_F(PrefsTest, AbsentKeysAndKeysOfAnotherKindGiveTheDefault) {
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::HasKey("COINS"));
    EXPECT_EQ(Prefs::GetInt("COINS", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("volume", 0.75f), 0.75f);
    EXPECT_EQ(Prefs::GetString("HeroEquipment"), "");

    Prefs::SetFloat("volume", 0.5f);
    EXPECT_TRUE(Prefs::HasKey("volume"));
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    // 0.5 is not a whole number, so the int read gives its default. A float such as 4321.0 does
    // read as an int, as a later test shows.
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);
    EXPECT_EQ(Prefs::GetString("volume", "d"), "d");

    Prefs::SetInt("volume", 3);  // a set replaces the kind too
    EXPECT_EQ(Prefs::GetInt("volume"), 3);
    // The leniency goes one way: a stored int 3 is not handed out as 3.0f.
    EXPECT_EQ(Prefs::GetFloat("volume", -1.0f), -1.0f);

    Prefs::DeleteKey("volume");
    EXPECT_FALSE(Prefs::HasKey("volume"));
    EXPECT_TRUE(Prefs::File().empty());
}

// A balance stored as a float or a text is damage, not an absent value: it is kept aside in the
// file before the default comes into play, so no later save can write over it unkept.
TEST_F(PrefsTest, AValueOfAnotherKindIsKeptAsideAndLoggedBeforeTheDefaultIsUsed) {
    WriteText(file_, R"({"COINS":{"float":1234.5},"Bag":{"int":7},"Name":{"text":"x"}})");
    ASSERT_TRUE(Prefs::Open(file_));
    // Started after Open, so the counts below cover the reads alone.
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("COINS", -1), -1);
    // Fatal on a mismatch, because the next line takes the first entry of a list that could be
    // empty.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& message = log.Entries().front().text;
    EXPECT_NE(message.find(R"("COINS" holds a float (1234.5) where an int is read)"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(R"(kept as "COINS.corrupt")"), std::string::npos) << message;
    // The closing quote is part of the search, so "COINS.corrupt" does not match it.
    EXPECT_EQ(ReadText(file_).find(R"("COINS")"), std::string::npos) << "moved in the file too";
    EXPECT_NE(ReadText(file_).find(R"("COINS.corrupt": {)"), std::string::npos);

    Prefs::SetInt("COINS", 5);  // play goes on from the default
    EXPECT_EQ(Prefs::GetString("Bag", "[]"), "[]");
    EXPECT_EQ(Prefs::GetFloat("Name", 2.0f), 2.0f);
    // COINS now holds the int 5, and "COINS.corrupt" is taken by the float 1234.5, so this read
    // moves the 5 to "COINS.corrupt2".
    EXPECT_EQ(Prefs::GetString("COINS", ""), "") << "a second wrong read of another value";
    // One error for each wrong read: COINS as a float, Bag, Name, then COINS as an int.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);

    // Reopening replaces what is in memory with the file, which proves that the kept values were
    // saved and not just held.
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetFloat("COINS.corrupt"), 1234.5f);
    EXPECT_EQ(Prefs::GetInt("COINS.corrupt2"), 5);
    EXPECT_EQ(Prefs::GetInt("Bag.corrupt"), 7);
    EXPECT_EQ(Prefs::GetString("Name.corrupt"), "x");
    EXPECT_FALSE(Prefs::HasKey("COINS"));
}

// Another writer may store a whole balance as a float: it is that balance. A fraction, or a
// number beyond an int, is still damage.
TEST_F(PrefsTest, AWholeNumberStoredAsAFloatReadsAsThatInt) {
    WriteText(file_,
              R"({"A":{"float":4321.0},"B":{"float":-7.0},"C":{"float":0.5},"D":{"float":3e9}})");
    ASSERT_TRUE(Prefs::Open(file_));
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("A", -1), 4321);
    EXPECT_EQ(Prefs::GetInt("B", -1), -7);
    // Checked between the two pairs of reads, so A and B are known to be silent before C and D add
    // their errors.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(Prefs::GetInt("C", -1), -1);
    // 3e9 is whole but larger than 2147483647, the largest 32-bit int, so it is refused like the
    // fraction in C.
    EXPECT_EQ(Prefs::GetInt("D", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(Prefs::GetFloat("C.corrupt"), 0.5f);
    EXPECT_TRUE(Prefs::HasKey("A")) << "kept where it is";
}

TEST_F(PrefsTest, SetAsideNeverWritesOverAnotherKeptText) {
    EXPECT_EQ(Prefs::SetAside("Bag", "first"), "Bag.corrupt");
    EXPECT_EQ(Prefs::SetAside("Bag", "second"), "Bag.corrupt2");
    EXPECT_EQ(Prefs::SetAside("Bag", "first"), "Bag.corrupt") << "the same text, the same copy";
    // Takes the next name with a value that is not a kept text. The search has to pass over it as
    // well: .corrupt, .corrupt2 and .corrupt3 are in use, so "third" lands in .corrupt4.
    Prefs::SetInt("Bag.corrupt3", 1);
    EXPECT_EQ(Prefs::SetAside("Bag", "third"), "Bag.corrupt4");
    EXPECT_EQ(Prefs::GetString("Bag.corrupt"), "first");
    EXPECT_EQ(Prefs::GetString("Bag.corrupt2"), "second");
    EXPECT_EQ(Prefs::GetInt("Bag.corrupt3"), 1);
}

TEST_F(PrefsTest, ValuesSurviveAReopenAndTheDirectoryIsCreated) {
    // Neither "a" nor "b" exists yet, so Open has to create more than one level.
    const fs::path nested = dir_ / "a" / "b" / "prefs.json";
    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));
    EXPECT_EQ(Prefs::File(), nested);
    // Holds JSON, escaped quotes, a stray brace, a non-ASCII letter and a newline: each has to
    // survive being stored as a string inside the JSON file.
    const std::string text = "{\"Id\":\"100002\",\"quote\":\"\\\"\"} é \n";
    Prefs::SetInt("COINS", 100);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negated literal would have a wider type.
    Prefs::SetInt("negative", -2147483647 - 1);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("HeroEquipment", text);
    Prefs::SetString("empty", "");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Close();
    // Close drops the values from memory, so the reads after the next Open can only come from the
    // file.
    EXPECT_FALSE(Prefs::HasKey("COINS"));

    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_EQ(Prefs::GetInt("COINS"), 100);
    EXPECT_EQ(Prefs::GetInt("negative"), -2147483647 - 1);
    // Compared exactly: the text in the file must carry enough digits to give back the same float.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("HeroEquipment"), text);
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // An empty text is a stored value, not an absent one, so the default "x" is not used.
    EXPECT_EQ(Prefs::GetString("empty", "x"), "");
    EXPECT_FALSE(Prefs::HasKey("gone"));

    Prefs::DeleteAll();
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_FALSE(Prefs::HasKey("COINS"));
}

// A store that does not wait for the disk (a scratch run's) is written the same way.
TEST_F(PrefsTest, EverySetIsOnDiskBeforeItReturnsAndKeepsTheLastFileAsBackup) {
    for (const bool flushed : {true, false}) {
        SCOPED_TRACE(flushed ? "flushed" : "not flushed");
        ASSERT_TRUE(Prefs::Open(file_, flushed));
        Prefs::SetInt("COINS", 1);
        EXPECT_EQ(StoredInt(file_, "COINS"), 1);
        Prefs::SetInt("COINS", 2);
        EXPECT_EQ(StoredInt(file_, "COINS"), 2);
        // The backup is the file as it was before the latest save, so it trails by one set: 1
        // while the file holds 2.
        EXPECT_EQ(StoredInt(WithSuffix(file_, ".bak"), "COINS"), 1);
        EXPECT_EQ(
            std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()), 3)
            << "the file, its backup and the lock: no temporary file is left";
        // Clears the way for the second pass. The backup is removed once the store is closed, so
        // the next pass cannot find a backup left by this one.
        Prefs::DeleteAll();
        Prefs::Close();
        fs::remove(WithSuffix(file_, ".bak"));
    }
}

TEST_F(PrefsTest, ABatchWritesOnceWhenTheOutermostBatchEnds) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("COINS", 1);
    const std::string before = ReadText(file_);
    {
        Prefs::Batch batch;
        Prefs::SetInt("COINS", 2);
        Prefs::SetString("BagEquipment", "[]");
        {
            Prefs::Batch inner;
            Prefs::SetInt("FirstReward", 1);
            inner.Commit();  // only leaves the inner batch
            // The outer batch is still open, so committing the inner one must leave the file byte
            // for byte as it was.
            EXPECT_EQ(ReadText(file_), before);
        }
        EXPECT_EQ(ReadText(file_), before);
        EXPECT_EQ(Prefs::GetInt("COINS"), 2);  // reads see the held values
    }
    // The outer batch had no Commit call: leaving its scope did the write, with the inner batch's
    // value included.
    EXPECT_EQ(StoredInt(file_, "COINS"), 2);
    EXPECT_EQ(StoredInt(file_, "FirstReward"), 1);
    // One write for the whole batch: the backup is the file from before it.
    EXPECT_EQ(ReadText(WithSuffix(file_, ".bak")), before);

    // This batch stays in scope to the end of the test, so it is Commit and not the destructor
    // that ends the holding back of writes.
    Prefs::Batch early;
    Prefs::SetInt("COINS", 3);
    early.Commit();
    EXPECT_EQ(StoredInt(file_, "COINS"), 3);
    Prefs::SetInt("COINS", 4);  // no batch any more: written at once
    EXPECT_EQ(StoredInt(file_, "COINS"), 4);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndTheBackupUsed) {
    struct Case {
        const char* name;
        std::string content;
        const char* problem;  // part of the logged error
    };
    // Every case must end with the backup's value and an error naming its problem. In the deepest
    // one, {"a": fills columns 1 to 5 and is the first level, so the 256th bracket stands at
    // column 261 and opens level 257, one past the limit.
    const Case cases[] = {
        {"truncated", R"({"COINS":{"int":)", "does not parse: parse error at line 1"},
        {"empty", "", "the file is empty"},
        {"not an object", "[1,2]", "expected an object of stored values, found an array"},
        {"bad entry", R"({"COINS":{"int":"many"}})",
         R"(entry "COINS": expected an integer, found a string ("many"))"},
        {"unknown kind", R"({"COINS":{"bool":true}})", R"(entry "COINS": unknown kind "bool")"},
        // Thousands of levels followed by another member once overflowed the stack at every start.
        {"nested too deep",
         R"({"a":)" + std::string(5000, '[') + std::string(5000, ']') + R"(,"COINS":{"int":1}})",
         "does not parse: parse error at line 1, column 261: nested deeper than 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory for each case, so that exactly one file moved aside is expected each time.
        Engine::Testing::TempDirectory dir;
        const fs::path file = dir / "prefs.json";
        ASSERT_TRUE(Prefs::Open(file));
        Prefs::SetInt("COINS", 50);
        Prefs::SetInt("COINS", 70);  // the backup now holds 50
        // Overwrites the file while the store still holds 70 in memory. The Open below has to read
        // the disk again, and the 50 it gives can only come from the backup.
        WriteText(file, c.content);

        LogCapture log;
        ASSERT_TRUE(Prefs::Open(file));
        EXPECT_EQ(Prefs::GetInt("COINS"), 50);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        const std::string& message = log.Entries().front().text;
        EXPECT_NE(message.find(file.string() + " is damaged"), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        EXPECT_NE(message.find("using the backup"), std::string::npos) << message;

        std::vector<fs::path> aside = CorruptFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(IsCorruptName(aside[0].filename().string())) << aside[0];
        EXPECT_EQ(ReadText(aside[0]), c.content);  // nothing thrown away
        // No set has happened since Open, so opening itself wrote the restored values back.
        EXPECT_EQ(StoredInt(file, "COINS"), 50);   // the file is whole again
    }
}

// The file starts as a valid store and is then only made longer, so its size is what condemns it.
TEST_F(PrefsTest, AFileTooLargeToBeAStoreIsMovedAsideUnreadAndTheBackupUsed) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("COINS", 50);
    Prefs::SetInt("COINS", 70);  // the backup now holds 50
    Prefs::Close();
    // 40 GB once took a minute to exhaust memory at every start (sparse: no disk is used).
    fs::resize_file(file_, std::uintmax_t{40} << 30);

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("COINS"), 50);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "the file is 42949672960 bytes, more than the 64 MB"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "using the backup"));
    const std::vector<fs::path> aside = CorruptFiles(dir_.Path());
    ASSERT_EQ(aside.size(), 1u);
    // 40 times 1073741824 is 42949672960, the number in the log. The shift is done in uintmax_t
    // because the result does not fit a 32-bit int.
    EXPECT_EQ(fs::file_size(aside[0]), std::uintmax_t{40} << 30);  // kept, not thrown away
    EXPECT_EQ(StoredInt(file_, "COINS"), 50);
}

TEST_F(PrefsTest, WithoutABackupTheReadableEntriesOfADamagedFileAreKept) {
    WriteText(file_, R"({"COINS":{"int":5},"volume":{"float":"loud"},"name":{"text":"x"}})");
    LogCapture log;
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("COINS"), 5);
    EXPECT_EQ(Prefs::GetString("name"), "x");
    EXPECT_FALSE(Prefs::HasKey("volume"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "entry \"volume\": expected a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no backup"));
    // The original is kept even though two of its entries were used, since the text "loud" exists
    // nowhere else.
    EXPECT_EQ(CorruptFiles(dir_.Path()).size(), 1u);

    // A damaged backup is moved aside as well rather than overwritten later.
    Prefs::Close();
    WriteText(file_, "garbage");
    WriteText(WithSuffix(file_, ".bak"), "more garbage");
    // Drops the first Open's messages, so those checked below belong to the second.
    log.Clear();
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_FALSE(Prefs::HasKey("COINS"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the backup is damaged too"));
    // One from the first Open, then the file and its backup. The names carry whole seconds and
    // both opens may fall within the same one, so this count also needs the second "prefs.json"
    // not to replace the first.
    EXPECT_EQ(CorruptFiles(dir_.Path()).size(), 3u);
}

TEST_F(PrefsTest, AMissingFileIsRestoredFromItsBackup) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("COINS", 10);
    Prefs::SetInt("COINS", 20);
    Prefs::Close();
    fs::remove(file_);  // as if stopped between keeping the backup and renaming the new file in

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("COINS"), 10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "restored it from"));
    // The file exists again as soon as Open returns, without waiting for a set.
    EXPECT_EQ(StoredInt(file_, "COINS"), 10);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndTheValueKeptInMemory) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("COINS", 1);
    {
        // The limit lasts only for this block. The set inside it cannot be saved, while the one
        // after it can.
        const Engine::Testing::FileSizeLimit full(8);
        LogCapture log;
        Prefs::SetInt("COINS", 2);
        EXPECT_EQ(Prefs::GetInt("COINS"), 2);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "could not save " + file_.string()));
        EXPECT_EQ(StoredInt(file_, "COINS"), 1);  // the old file is untouched
    }
    Prefs::SetInt("other", 3);  // the next write stores everything held
    // COINS was not set again: a save writes all the values held, so the 2 that failed earlier
    // arrives together with "other".
    EXPECT_EQ(StoredInt(file_, "COINS"), 2);
    EXPECT_EQ(StoredInt(file_, "other"), 3);
}

// Folders at the names the writer once used for its temporary files and at the backup's name
// made every save fail for good.
TEST_F(PrefsTest, StrayFoldersBesideTheFileDoNotStopASave) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("COINS", 1);
    for (const char* suffix : {".tmp", ".bak.new", ".bak"}) {
        // Whatever lies at the name goes first, since a folder cannot be made where a file is. The
        // child makes the folder non-empty, so it cannot be replaced like an empty one, and it
        // shows later that the content was kept.
        fs::remove_all(WithSuffix(file_, suffix));
        fs::create_directories(WithSuffix(file_, suffix) / "inside");
    }
    LogCapture log;
    Prefs::SetInt("COINS", 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, WithSuffix(file_, ".bak").string() +
                                                    " was not a file; moved it aside as"));
    EXPECT_EQ(StoredInt(file_, "COINS"), 2);
    // With the folder out of the way, the same save still makes its backup of the file holding 1.
    EXPECT_EQ(StoredInt(WithSuffix(file_, ".bak"), "COINS"), 1);
    EXPECT_TRUE(fs::is_directory(WithSuffix(file_, ".tmp") / "inside")) << "left as it was";
    bool movedFolderKept = false;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
        movedFolderKept =
            movedFolderKept ||
            (entry.is_directory() &&
             entry.path().filename().string().starts_with("prefs.json.bak.corrupt-") &&
             fs::exists(entry.path() / "inside"));
    }
    EXPECT_TRUE(movedFolderKept);
}

// A run killed amid a save leaves its temporary file; the next start removes it and only it.
TEST_F(PrefsTest, TemporaryFilesOfAKilledRunGoAtTheNextOpen) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("COINS", 1);
    WriteText(WithSuffix(file_, ".tmp-a1B2c3"), "half a sa");
    WriteText(WithSuffix(file_, ".bak.new-77-0"), "{}");
    // A folder with a matching name stays, and so does the other store's file below: only plain
    // files that start with this store's own name are cleared.
    fs::create_directory(WithSuffix(file_, ".tmp-folder"));
    WriteText(dir_ / "other.json.tmp-a1B2c3", "not ours");
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("COINS"), 1);
    EXPECT_FALSE(fs::exists(WithSuffix(file_, ".tmp-a1B2c3")));
    EXPECT_FALSE(fs::exists(WithSuffix(file_, ".bak.new-77-0")));
    EXPECT_TRUE(fs::exists(WithSuffix(file_, ".tmp-folder")));
    EXPECT_TRUE(fs::exists(dir_ / "other.json.tmp-a1B2c3"));
    // Saves once more before the listing, so the expected names also show that this save left no
    // temporary file.
    Prefs::SetInt("COINS", 2);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"lanehold.lock", "other.json.tmp-a1B2c3", "prefs.json",
                                        "prefs.json.bak", "prefs.json.tmp-folder"}));
}

TEST_F(PrefsTest, AFileThatCannotBeUsedLeavesTheStoreInMemory) {
    WriteText(dir_ / "blocker", "a file, not a directory");
    LogCapture log;
    // The parent is a plain file, so no directory can be made there. The second half fails
    // differently: the path itself is a directory.
    EXPECT_FALSE(Prefs::Open(dir_ / "blocker" / "prefs.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot create the directory"));
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetInt("COINS", 4);
    EXPECT_EQ(Prefs::GetInt("COINS"), 4);

    log.Clear();
    fs::create_directory(dir_ / "isdir.json");
    EXPECT_FALSE(Prefs::Open(dir_ / "isdir.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
}

// Another run holding the directory (a lock of another open file is refused even within one
// process) keeps this one out: nothing is read, written or removed, not even its temporary file.
TEST_F(PrefsTest, ADirectoryAnotherRunHoldsIsLeftAlone) {
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("COINS", 7);
    Prefs::Close();
    Engine::DataLock other;
    std::string error;
    ASSERT_EQ(other.Acquire(dir_.Path(), error), Engine::DataLock::State::Held) << error;
    const fs::path inFlight = WithSuffix(file_, ".tmp-Ab12Cd");
    WriteText(inFlight, "the other run's save, half written");

    EXPECT_FALSE(Prefs::Open(file_));
    EXPECT_TRUE(Prefs::Busy());
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_TRUE(fs::exists(inFlight));
    Prefs::SetInt("COINS", 1);
    // The set went to memory only; the 7 from before the lock was taken is still on disk.
    EXPECT_EQ(StoredInt(file_, "COINS"), 7);
    EXPECT_EQ(Prefs::Saving().failedCommits, 0u) << "nothing was asked of the disk";

    other.Release();
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_FALSE(Prefs::Busy());
    EXPECT_FALSE(fs::exists(inFlight)) << "with the lock held, a leftover is one";
    EXPECT_EQ(Prefs::GetInt("COINS"), 7);
    // And this run's lock keeps the next one out until the store closes.
    EXPECT_EQ(other.Acquire(dir_.Path(), error), Engine::DataLock::State::Busy);
    // Closing gives up the lock, which is why the same Acquire that was just refused now succeeds.
    Prefs::Close();
    EXPECT_EQ(other.Acquire(dir_.Path(), error), Engine::DataLock::State::Held);
}

TEST_F(PrefsTest, APlantedLinkAtTheLockFileIsNotFollowed) {
    const fs::path target = dir_ / "elsewhere";
    fs::create_directories(dir_ / "save");
    // The target does not exist, so opening the lock file through the link would create it. The
    // last check looks for exactly that.
    fs::create_symlink(target, dir_ / "save" / Engine::DataLock::kFileName);
    LogCapture log;
    EXPECT_TRUE(Prefs::Open(dir_ / "save" / "prefs.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "symbolic link"));
    EXPECT_FALSE(fs::exists(target));
}

// Failing saves are counted and told by kind; the next commit tries again, and one that works
// clears the fault.
TEST_F(PrefsTest, AFullDiskFailsCommitsUntilThereIsRoomAgain) {
    Engine::Testing::FullDirectory full(dir_ / "full");
    if (!full.Made()) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    const fs::path file = full.Path() / "prefs.json";
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::Saving().fault, Prefs::SaveFault::None);
    Prefs::SetInt("COINS", 1);
    Prefs::SetInt("COINS", 2);
    EXPECT_EQ(Prefs::Saving().fault, Prefs::SaveFault::DiskFull);
    // Each set outside a batch is a commit of its own, so two sets count as two failures.
    EXPECT_EQ(Prefs::Saving().failedCommits, 2u);
    EXPECT_NE(Prefs::Saving().error.find("No space left"), std::string::npos)
        << Prefs::Saving().error;
    full.Free();
    Prefs::SetInt("other", 3);
    EXPECT_EQ(Prefs::Saving().fault, Prefs::SaveFault::None);
    // A save that works clears the fault but not the count, which goes on telling how many commits
    // failed since the store was opened.
    EXPECT_EQ(Prefs::Saving().failedCommits, 2u);
    EXPECT_EQ(StoredInt(file, "COINS"), 2);
}

TEST_F(PrefsTest, AnImmutableDirectoryFailsEveryCommit) {
    fs::create_directories(dir_ / "save");
    { std::ofstream(dir_ / "save" / "prefs.json") << R"({"COINS":{"int":5}})"; }
    // Made only after the file is in place, because no entry can be added to the directory once it
    // is immutable.
    Engine::Testing::ImmutableDirectory frozen(dir_ / "save");
    if (!frozen.Made()) {
        GTEST_SKIP() << "this file system has no immutable flag (or it needs root)";
    }
    // Opening and reading succeed although nothing can be created here, not even a lock file. The
    // fault shows at the first commit.
    ASSERT_TRUE(Prefs::Open(frozen.Path() / "prefs.json"));
    EXPECT_EQ(Prefs::GetInt("COINS"), 5);
    Prefs::SetInt("COINS", 6);
    EXPECT_EQ(Prefs::Saving().fault, Prefs::SaveFault::NoPermission);
    EXPECT_EQ(Prefs::Saving().failedCommits, 1u);
}

// A store that cannot be used at all stays in memory, and every commit of it is a failed one.
TEST_F(PrefsTest, AStoreThatIsNoFileFailsEveryCommit) {
    struct Case {
        std::string name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::Close();
        // The distance from the start of the array is the case's index, which gives each case its
        // own folder: "store-0", then "store-1".
        const fs::path file = dir_ / ("store-" + std::to_string(&c - cases)) / "prefs.json";
        fs::create_directories(file.parent_path());
        c.make(file);
        EXPECT_FALSE(Prefs::Open(file));
        EXPECT_FALSE(Prefs::Busy());
        EXPECT_EQ(Prefs::Saving().fault, Prefs::SaveFault::NotAFile);
        Prefs::SetInt("COINS", 1);
        {
            Prefs::Batch batch;
            Prefs::SetInt("COINS", 2);
            Prefs::SetInt("GEMS", 2);
        }
        // The lone set is one failed commit and the batch another, though it holds two sets. The
        // second case also gives 2, so the count starts afresh with each store.
        EXPECT_EQ(Prefs::Saving().failedCommits, 2u);
    }
    Prefs::Close();
    EXPECT_EQ(Prefs::Saving().failedCommits, 0u);
    Prefs::SetInt("COINS", 1);
    EXPECT_EQ(Prefs::Saving().failedCommits, 0u) << "a store never opened is memory by design";
}

TEST_F(PrefsTest, ADamagedStoreWithNoGoodBackupSaysWhereItWasKept) {
    WriteText(file_, "garbage");
    ASSERT_TRUE(Prefs::Open(file_));
    ASSERT_EQ(CorruptFiles(dir_.Path()).size(), 1u);
    EXPECT_EQ(Prefs::LostStoreKeptAs(), CorruptFiles(dir_.Path()).front());

    // With a good backup nothing is lost.
    Prefs::SetInt("COINS", 3);
    // Two sets are needed: the second save is what puts the 3 into the backup.
    Prefs::SetInt("COINS", 4);
    Prefs::Close();
    WriteText(file_, "garbage");
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_EQ(Prefs::GetInt("COINS"), 3);
    // The path reported after the previous Open is gone, so the answer concerns the latest Open
    // only.
    EXPECT_TRUE(Prefs::LostStoreKeptAs().empty());

    // Nor when the file is missing and its backup is damaged: that was the progress.
    Prefs::Close();
    fs::remove(file_);
    WriteText(WithSuffix(file_, ".bak"), "garbage");
    ASSERT_TRUE(Prefs::Open(file_));
    EXPECT_NE(Prefs::LostStoreKeptAs().filename().string().find("prefs.json.bak.corrupt-"),
              std::string::npos);
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    LogCapture log;
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("volume", std::numeric_limits<float>::infinity());
    // JSON has no form for NaN or infinity, so neither could be stored. The value set before them
    // stays, with one warning for each refusal.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "volume"), 2u);
}

// The environment belongs to the whole process, so both variables are put back after each test and
// later tests see the values they started with.
class PrefsDirectoryTest : public ProcessTest {
  protected:
    void SetUp() override {
        Save("XDG_DATA_HOME", xdg_);
        Save("HOME", home_);
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", xdg_);
        Restore("HOME", home_);
    }
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* value = std::getenv(name)) {
            // Copied into a string, because the pointer from getenv may no longer be valid once
            // setenv changes the variable. An unset variable leaves the slot empty, which is not
            // the same as one set to an empty text.
            slot = value;
        }
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        // A variable that was unset before the test is removed again rather than set to an empty
        // text.
        if (slot) {
            ::setenv(name, slot->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> xdg_;
    std::optional<std::string> home_;
};

TEST_F(PrefsDirectoryTest, UsesXdgDataHomeElseHome) {
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(Prefs::DefaultDirectory(), fs::path("/data/xdg/lanehold"));
    EXPECT_EQ(Prefs::DefaultFile(), fs::path("/data/xdg/lanehold/prefs.json"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME counts as if it were unset, so HOME decides. The variable is
    // changed between calls, so the directory has to be worked out anew each time.
    EXPECT_EQ(Prefs::DefaultDirectory(), fs::path("/home/player/.local/share/lanehold"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Prefs::DefaultDirectory(), fs::path("/home/player/.local/share/lanehold"));
}

}  // namespace
