// What older libc++ lacks of C++20 that the programs call, written on its C++17 algorithms.
// Debian 12's emscripten ships libc++ 13, without std::bit_cast and the ranges algorithms (libc++
// 14 and 15 brought them); the compiler has the builtin. Where the library has them, nothing.
#pragma once
#include <version>
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <algorithm>
#include <iterator>
// NOLINTBEGIN(cert-dcl58-cpp): the names the library of the standard gives, where it lacks them
namespace std
{
#ifndef __cpp_lib_bit_cast
template <class To, class From> constexpr To bit_cast(const From &from) noexcept
{
    return __builtin_bit_cast(To, from);
}
#endif
namespace ranges
{
template <class R, class T> constexpr auto count(R &&r, const T &v)
{
    return std::count(std::begin(r), std::end(r), v);
}
template <class R, class T> constexpr auto find(R &&r, const T &v)
{
    return std::find(std::begin(r), std::end(r), v);
}
template <class R, class P> constexpr auto find_if(R &&r, P p)
{
    return std::find_if(std::begin(r), std::end(r), p);
}
template <class R, class P> constexpr bool all_of(R &&r, P p)
{
    return std::all_of(std::begin(r), std::end(r), p);
}
template <class R, class P> constexpr bool any_of(R &&r, P p)
{
    return std::any_of(std::begin(r), std::end(r), p);
}
template <class R, class P> constexpr bool none_of(R &&r, P p)
{
    return std::none_of(std::begin(r), std::end(r), p);
}
template <class R1, class R2> constexpr auto mismatch(R1 &&a, R2 &&b)
{
    return std::mismatch(std::begin(a), std::end(a), std::begin(b), std::end(b));
}
template <class R, class T> constexpr void replace(R &&r, const T &from, const T &to)
{
    std::replace(std::begin(r), std::end(r), from, to);
}
template <class R> void sort(R &&r)
{
    std::sort(std::begin(r), std::end(r));
}
template <class R, class C> void stable_sort(R &&r, C c)
{
    std::stable_sort(std::begin(r), std::end(r), c);
}
} // namespace ranges
} // namespace std
// NOLINTEND(cert-dcl58-cpp)
#endif
