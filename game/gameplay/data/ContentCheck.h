#pragma once
#include <iosfwd>

#include "engine/io/ContentReport.h"

namespace Korvex {

// Loads every content file from Engine::DataPaths::ContentDir() and, when there is no fault,
// makes it GameContent::Current(). The caller prints the first fault and stops when the
// report is not Ok().
Engine::ContentReport LoadContentAtStartUp();

// --check-content: loads every content file from Engine::DataPaths::ContentDir() and prints
// every fault, one per line ("file: path: message"), or "content: N files, no fault" when there
// is none. Returns 0 only when there is none.
int RunContentCheck(std::ostream& out);

}  // namespace Korvex
