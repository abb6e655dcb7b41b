// Kills a process that equips, unequips and levels up items through the progression store at
// random moments, and checks after every kill that a fresh store finds every item exactly once
// and a coin balance that matches the levels bought.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/ProgressionTestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace ProgressionTesting;
using Engine::Prefs;

struct Child {
    pid_t pid = -1;
    int output = -1;  // read end of the child's standard output
};

Child Start(const fs::path& prefs, unsigned seed) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = LANEHOLD_TEST_HELPER;
    std::string command = "store-crash";
    std::string file = prefs.string();
    std::string content = LANEHOLD_CONTENT_DIR;
    std::string seedText = std::to_string(seed);
    char* argv[] = {program.data(), command.data(),  file.data(),
                    content.data(), seedText.data(), nullptr};
    Child child;
    const int rc = ::posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(rc);
        ::close(fds[0]);
        return {};
    }
    child.output = fds[0];
    return child;
}

// Reads what the child printed for `run` (counted from its first reported purchase when
// `afterFirstPurchase`, so that a slow, loaded machine still kills it amid its purchases), then
// kills it and reads the rest. Returns the number of purchases it reported.
int RunUntilKilled(Child child, std::chrono::milliseconds run, bool afterFirstPurchase) {
    std::string text;
    char buffer[4096];
    auto deadline = std::chrono::steady_clock::now() + run;
    if (afterFirstPurchase) {
        // However slow the start, it is over within this.
        const auto startLimit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (text.find("bought\n") == std::string::npos &&
               std::chrono::steady_clock::now() < startLimit) {
            pollfd p{child.output, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                const ssize_t n = ::read(child.output, buffer, sizeof buffer);
                if (n <= 0) {
                    break;
                }
                text.append(buffer, static_cast<size_t>(n));
            }
        }
        deadline = std::chrono::steady_clock::now() + run;
    }
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd p{child.output, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) > 0) {
            const ssize_t n = ::read(child.output, buffer, sizeof buffer);
            if (n <= 0) {
                break;  // the child ended on its own: a failure the status shows
            }
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    for (ssize_t n; (n = ::read(child.output, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(child.output);
    int bought = 0;
    for (size_t at = 0; (at = text.find("bought\n", at)) != std::string::npos; at += 7) {
        ++bought;
    }
    return bought;
}

struct Tally {
    int items = 0;
    int levels = 0;     // the sum of the item levels: one per purchase
    int64_t spent = 0;  // what all those levels cost from level 0
};

Tally Count(const DataManager& store) {
    // The cost of reaching level L from 0: each step l -> l + 1 costs GetPriceInfo(l + 1).
    auto cost = [&](int level) {
        int64_t sum = 0;
        for (int l = 0; l < level; ++l) {
            sum += store.GetPriceInfo(l + 1);
        }
        return sum;
    };
    Tally t;
    auto add = [&](const EquipmentItemRef& item) {
        if (item) {
            ++t.items;
            t.levels += item->Level;
            t.spent += cost(item->Level);
        }
    };
    for (const auto& item : store.BagEquipmentData()) {
        add(item);
    }
    for (const auto& [id, hero] : store.HeroEquipmentData()) {
        for (const auto& [slot, item] : hero->Equipment) {
            add(item);
        }
    }
    return t;
}

TEST(StoreCrashTest, AKilledStoreNeitherDuplicatesNorLosesItemsOrCoins) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "prefs.json";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runMilliseconds(10, 220);
    Engine::LogCapture quiet;

    constexpr int kStartCoins = 50000000;
    // Items of high rarities, so there are many levels to buy.
    const std::vector<const char*> grades = {"101001", "101002", "131010", "151011",
                                             "120905", "140807", "110803", "100702"};
    {
        ASSERT_TRUE(Prefs::Open(file));
        DataManager store(ContentTables());
        store.LoadData();  // the first-run gift: two more items
        for (const char* id : grades) {
            const EquipmentInfData* g = store.GetEquipmentInfo(id);
            ASSERT_NE(g, nullptr) << id;
            store.BagEquipmentData().push_back(Item(g->ID, 0, g->HP, g->Damage, g->Rarity));
        }
        DataManager::Change change;
        store.SaveData();
        DataManager::AddCoins(kStartCoins - DataManager::COINS);
    }
    Prefs::Close();
    const int itemCount = static_cast<int>(grades.size()) + 2;

    int bought = 0;  // purchases found in storage after the last kill
    for (int round = 0; round < 30; ++round) {
        Child child = Start(file, random());
        ASSERT_GT(child.pid, 0);
        // Most kills come amid purchases; every fourth may come before the first.
        const int reported = RunUntilKilled(
            child, std::chrono::milliseconds(runMilliseconds(random)), round % 4 != 0);

        ASSERT_TRUE(Prefs::Open(file));
        ASSERT_FALSE(Prefs::HasKey("HeroEquipment.corrupt")) << "round " << round;
        ASSERT_FALSE(Prefs::HasKey("BagEquipment.corrupt")) << "round " << round;
        DataManager store(ContentTables());
        store.LoadData();
        const Tally now = Count(store);
        ASSERT_EQ(now.items, itemCount) << "round " << round;
        ASSERT_EQ(static_cast<int64_t>(kStartCoins) - DataManager::COINS, now.spent)
            << "round " << round;
        // Every reported purchase is stored; one more may be stored that the kill kept the child
        // from reporting.
        ASSERT_GE(now.levels - bought, reported) << "round " << round;
        ASSERT_LE(now.levels - bought, reported + 1) << "round " << round;
        bought = now.levels;
        Prefs::Close();
    }
    EXPECT_GT(bought, 0) << "no purchase was ever completed";
}

}  // namespace
