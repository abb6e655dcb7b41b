/*
 * Loads pictures by address from a temporary asset folder and checks which addresses are accepted.
 * A helper starts a load and runs frames until its task ends, so a test sees only the final sprite
 * or an empty reference. Real pictures lie both inside and outside the folder, so a refusal cannot
 * be explained by a file that is not there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/io/AssetLoader.h"
#include "engine/io/DataPaths.h"
#include "engine/io/TempDirectory.h"
#include "engine/media/SpriteLoader.h"
#include "engine/runtime/MainLoop.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetLoader;
using Engine::SpriteLoader;
using Engine::SpriteRef;

// The signature and header of a PNG picture of `width` x `height`: all the loader reads.
void WritePngHeader(const fs::path& file, unsigned char width, unsigned char height) {
    // Each size fills only the last byte of its four-byte field, so a side can be at most 255.
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G',    '\r', '\n', 0x1A, '\n', 0, 0,
                                   0,    13,  'I', 'H',    'D',  'R',  0,    0,    0, width,
                                   0,    0,   0,   height, 8,    6,    0,    0,    0};
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed and complete at the end of this statement.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

// An asset folder beside a folder outside it, and a loop to run the loads in.
struct AssetLoads : ProcessTest {
    // Members are ready before this body runs, although they are declared further down, so the
    // temporary folder can be used here.
    AssetLoads() {
        Engine::DataPaths::SetAssetDir(dir / "assets");
        WritePngHeader(dir / "assets" / "icons" / "H001.png", 64, 32);
        WritePngHeader(dir / "outside" / "secret.png", 8, 8);
        // Relies on the icons folder that the first picture's write has created; a stream does not
        // make folders.
        std::ofstream(dir / "assets" / "icons" / "notes.png") << "not a picture";
    }
    // Gives the load five frames at most, so a stuck one fails the test and does not hang it. A
    // failed load ends as an empty reference, not as a fault.
    SpriteRef Load(const std::string& address) {
        Engine::Task<SpriteRef> task = SpriteLoader::Load(address);
        EXPECT_FALSE(task.IsCompleted()) << address << ": never inside the call";
        for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame) {
            loop.RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted()) << address;
        EXPECT_FALSE(task.IsFaulted()) << address << ": a failed load does not throw";
        return task.IsCompleted() ? task.Result() : SpriteRef{};
    }

    // Declared first so that it is destroyed last, after the loop, the backend and the world.
    Engine::Testing::TempDirectory dir;
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
};

TEST_F(AssetLoads, APictureInsideTheFolderLoadsWithItsSizeAndIsKept) {
    const SpriteRef sprite = Load("icons/H001.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "icons/H001.png");
    EXPECT_EQ(sprite->Size(), glm::ivec2(64, 32));
    EXPECT_EQ(Load("icons/H001.png"), sprite) << "the same address gives the same sprite";
}

TEST_F(AssetLoads, AddressesLeavingTheFolderAreRefused) {
    // An absolute path joined to a folder replaces the folder, so this one would leave the asset
    // folder without any dots in it.
    const std::string outside = (dir / "outside" / "secret.png").string();
    // The link's address looks as if it stays inside; only following the link shows that it leads
    // out.
    fs::create_symlink(dir / "outside", dir / "assets" / "link");
    for (const std::string& address :
         {outside, std::string("../outside/secret.png"),
          std::string("icons/../../outside/secret.png"), std::string("link/secret.png"),
          std::string("icons\\H001.png"), std::string("")}) {
        EXPECT_FALSE(Load(address)) << address;
        EXPECT_FALSE(AssetLoader::Resolve(address)) << address;
    }
    // Shows that the refusals above do not come from a Resolve that turns everything down.
    EXPECT_TRUE(AssetLoader::Resolve("icons/H001.png"));
}

// Covers a file that does not exist, one whose content is not a picture despite its name, and a
// folder in place of a file.
TEST_F(AssetLoads, AMissingOrUnreadableFileFails) {
    EXPECT_FALSE(Load("icons/H404.png"));
    EXPECT_FALSE(Load("icons/notes.png"));
    EXPECT_FALSE(Load("icons"));
}

}  // namespace
