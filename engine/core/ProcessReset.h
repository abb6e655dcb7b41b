#pragma once

namespace Engine {

// How a piece of class-wide state is put back as a fresh process has it, registered beside the
// state's definition so that no list of resets can miss one:
//
//     const ProcessReset kReset("Clock", ProcessReset::Stage::Services, [] { Clock::Reset(); });
//
// A registration lives in the source file that defines the state: where the state is linked
// in, so is its reset. ResetProcessState (engine/runtime/ProcessState.h) runs them all.
class ProcessReset {
  public:
    // The engine's services are reset first; the class-wide state built on them after.
    enum class Stage { Services, Users };

    ProcessReset(const char* name, Stage stage, void (*reset)());
    ProcessReset(const ProcessReset&) = delete;
    ProcessReset& operator=(const ProcessReset&) = delete;

    // Runs every registered reset, stage by stage and by name within a stage, so the order is
    // the same in every build whatever order the registrations were made in.
    static void RunAll();
    // How many are registered (tests).
    static int Count();
};

}  // namespace Engine
