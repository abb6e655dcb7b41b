/*
 * Ties a recording to the exact content and format it was made with. HeaderForThisRun stores the
 * content's hash and the saved progress; Load later hashes the present content and compares;
 * SeedDataDir puts the progress back. The content folder must be set before either hash is taken,
 * and the seeding must come before the store is opened.
 */
#include "app/ReplayCommand.h"

#include "app/ArgumentChecks.h"

#include "engine/io/DataPaths.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Prefs.h"
#include "engine/replay/DirectoryHash.h"
#include "engine/replay/ReplayFormat.h"

namespace Lanehold {

bool ReplayCommand::HeaderForThisRun(uint64_t seed, int width, int height,
                                     Engine::ReplayHeader& out, std::string& error) {
    out.formatVersion = Engine::ReplayFormat::kVersion;
    out.gameVersion = LANEHOLD_VERSION;
    out.seed = seed;
    // An empty hash is the sign of failure. The other fields are filled regardless, so the header
    // counts only when the result is true.
    out.contentHash = Engine::HashDirectory(Engine::DataPaths::ContentDir(), error);
    out.canvasWidth = width;
    out.canvasHeight = height;
    out.progress = Engine::Prefs::Snapshot();
    return !out.contentHash.empty();
}

bool ReplayCommand::Load(const std::filesystem::path& file, Engine::Recording& out,
                         std::string& error) {
    if (!Engine::Recording::Read(file, out, error)) {
        error = "replay: " + error;
        return false;
    }
    const Engine::ReplayHeader& h = out.header;
    // The comparisons of header fields come before the hash, which has to go through the whole
    // content folder.
    if (h.formatVersion != Engine::ReplayFormat::kVersion) {
        error = "replay: " + file.string() + " is in format version " +
                std::to_string(h.formatVersion) + "; this game plays version " +
                std::to_string(Engine::ReplayFormat::kVersion);
        return false;
    }
    // The picture or window of a replay takes this size: what no run may have is refused here
    // as it is on the command line.
    if (h.canvasWidth > ArgumentChecks::kLargestSide ||
        h.canvasHeight > ArgumentChecks::kLargestSide) {
        error = "replay: " + file.string() + ": the canvas " + std::to_string(h.canvasWidth) + "x" +
                std::to_string(h.canvasHeight) + " is larger than " +
                std::to_string(ArgumentChecks::kLargestSide) + " a side";
        return false;
    }
    std::string hashError;
    const std::string content = Engine::HashDirectory(Engine::DataPaths::ContentDir(), hashError);
    // Tested apart from the mismatch below, so that unreadable content is not reported as
    // different content.
    if (content.empty()) {
        error = "replay: " + hashError;
        return false;
    }
    if (content != h.contentHash) {
        error = "replay: " + file.string() + " was recorded with other content (content " +
                h.contentHash + "; " + Engine::DataPaths::ContentDir().string() + " is " + content +
                "); it would not play the same";
        return false;
    }
    return true;
}

bool ReplayCommand::SeedDataDir(const Engine::Recording& recording,
                                const std::filesystem::path& dataDir, std::string& error) {
    // Written under the store's own file name, so a store opened on this folder starts from the
    // recorded progress.
    return Engine::FileWriter::Replace(dataDir / Engine::Prefs::FileName,
                                       recording.header.progress + "\n", error);
}

}  // namespace Lanehold
