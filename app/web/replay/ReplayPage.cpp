// The replay in the browser: replay.html?replay=NAME plays the kept recording
// tests/replays/NAME.rep (packed with the content and the assets) headless in the page and
// prints the verdict and how many recorded states matched, for tests/web.
#include <cstdio>
#include <string>

#include "app/web/replay/WebReplay.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("replay: the page names no recording\n");
        return 2;
    }
    const std::string path = std::string("/replays/") + argv[1] + ".rep";
    const Lanehold::WebReplay::Result result =
        Lanehold::WebReplay::Play(path, "/content", "/assets");
    std::printf("%s\n", result.verdict.c_str());
    std::printf("states=%zu frames=%lld status=%d\n", result.states,
                static_cast<long long>(result.frames), result.status);
    return result.status;
}
