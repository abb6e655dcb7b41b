// prefs-writer <file>: writes an increasing counter into the stored preferences forever, so a
// test can kill it at random moments and check what is left on disk. Prints one '.' once its first
// batch is stored, so the test can tell a slow start from a writer that cannot save.
#include <unistd.h>

#include <string>

#include "engine/io/Prefs.h"
#include "tools/test_helper/TestHelperCommands.h"

namespace {

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        return 2;
    }
    if (!Engine::Prefs::Open(args[0])) {
        return 1;
    }
    // Carry on from what the last killed writer left, so the counter only grows.
    int counter = Engine::Prefs::GetInt("batch.a", 0);
    bool announced = false;
    for (;;) {
        ++counter;
        {
            Engine::Prefs::Batch batch;
            Engine::Prefs::SetInt("batch.a", counter);
            Engine::Prefs::SetString("batch.b", std::to_string(counter));
            {
                Engine::Prefs::Batch inner;
                Engine::Prefs::SetFloat("batch.c", static_cast<float>(counter));
            }
            Engine::Prefs::SetInt("batch.d", counter);
        }
        if (!announced) {
            announced = ::write(STDOUT_FILENO, ".", 1) == 1;
        }
        Engine::Prefs::SetInt("single", counter);
    }
}

[[maybe_unused]] const bool registered = RegisterTestHelperCommand("prefs-writer", &Run);

}  // namespace
