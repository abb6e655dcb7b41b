#pragma once
// The standard coroutine support, also where a standard library still has it only under
// std::experimental (the browser build's): the same names are brought into std, so the routine
// and task code is written once against the standard ones.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
