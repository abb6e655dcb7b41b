// The headless replay, compiled as the page is (WebAssembly, the browser's C++ library) and run
// under node: the same content and recording play to the same state hashes as natively, or
// the verdict says where they part.
//   node lanehold_replay.js REPLAY CONTENT_DIR ASSET_DIR
#include <cstdio>

#include "app/web/replay/WebReplay.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lanehold_replay REPLAY CONTENT_DIR ASSET_DIR\n");
        return 2;
    }
    const Lanehold::WebReplay::Result result = Lanehold::WebReplay::Play(argv[1], argv[2], argv[3]);
    if (result.status == 1 || result.status == 2) {
        std::fprintf(stderr, "%s\n", result.verdict.c_str());
        return result.status;
    }
    std::printf("%s\nframes=%lld states=%zu\n", result.verdict.c_str(),
                static_cast<long long>(result.frames), result.states);
    return result.status;
}
