#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Korvex {

// The plain class name of T ("GameManager", not "Korvex::GameManager"), for log messages.
template <class T>
const std::string& TypeName() {
    static const std::string name = [] {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string full = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        const size_t template_start = full.find('<');
        const size_t cut = full.rfind("::", template_start);
        return cut == std::string::npos ? full : full.substr(cut + 2);
    }();
    return name;
}

}  // namespace Korvex
