#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// Every component class made through AddComponent gets a small number, its kind, given the
// first time one is made. Asking whether a component is a T (GetComponent<T>, FindFirst<T>,
// ...) then reads a table per T indexed by kind: the answer, with where the T sits inside
// the component, is worked out once per pair of classes by a cast and kept. A component of
// kind 0 (not made by AddComponent) is always cast.
namespace ComponentKind {

using Id = uint32_t;

namespace Detail {
inline Id next = 0;
// Per asked-for class: per kind, the offset of the T inside the component, or one of these.
constexpr std::ptrdiff_t kUnknown = INT32_MIN;
constexpr std::ptrdiff_t kNot = INT32_MIN + 1;
template <class T>
inline std::vector<std::ptrdiff_t> answers;
}  // namespace Detail

// The kind of class T (made on first use).
template <class T>
Id Of() {
    static const Id id = ++Detail::next;
    return id;
}

// `c` as a T, or null; the same as a dynamic_cast, without one once the pair is known.
template <class T, class C>
T* As(C* c, Id kind) {
    if (kind == 0) {
        return dynamic_cast<T*>(c);
    }
    std::vector<std::ptrdiff_t>& answers = Detail::answers<T>;
    if (kind >= answers.size()) {
        answers.resize(kind + 1, Detail::kUnknown);
    }
    std::ptrdiff_t& answer = answers[kind];
    if (answer == Detail::kUnknown) {
        // A kind is one most-derived class, so where its T sits never changes.
        T* t = dynamic_cast<T*>(c);
        answer =
            t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : Detail::kNot;
    }
    if (answer == Detail::kNot) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + answer);
}

}  // namespace ComponentKind
}  // namespace Engine
