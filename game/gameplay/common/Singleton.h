#pragma once

namespace Korvex {

// A plain one-of-a-kind object, made with its parameterless constructor on first access.
template <class T>
class Singleton {
  public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace Korvex
