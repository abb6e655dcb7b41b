/*
 * Looks up the first argument among the registered commands and exits with that command's result.
 */
#include <cstdio>

#include "tools/test_helper/TestHelperCommands.h"

std::map<std::string, TestHelperCommand>& TestHelperCommands() {
    // Built on first call, because commands register from static initializers in other files,
    // whose order is unspecified.
    static std::map<std::string, TestHelperCommand> commands;
    return commands;
}

bool RegisterTestHelperCommand(const std::string& name, TestHelperCommand command) {
    TestHelperCommands()[name] = std::move(command);
    return true;
}

int main(int argc, char** argv) {
    if (argc < 2 || !TestHelperCommands().count(argv[1])) {
        std::fprintf(stderr, "usage: lanehold_test_helper <command> [args]; commands:");
        for (const auto& [name, _] : TestHelperCommands()) {
            std::fprintf(stderr, " %s", name.c_str());
        }
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Drops program and command names: "store-crash p c 7" passes three arguments.
    std::vector<std::string> args(argv + 2, argv + argc);
    return TestHelperCommands()[argv[1]](args);
}
