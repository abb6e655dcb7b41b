#pragma once

namespace Engine {

// The transcendental functions the simulation uses, written with nothing but + - * / and sqrt
// (and integer work) so that they give the same bits on every build: glibc and the browser's
// musl round sinf, atan2f, cbrtf ... differently, and one differing bit in a hero's aim is a
// different hit some seconds later. Each computes in double and rounds once to float, within
// about half an ulp more than the correctly rounded result. Special values (zeros, infinities,
// NaN, huge arguments) follow the C library's rules.
class StableMath {
  public:
    static float Sin(float x);
    static float Cos(float x);
    static float Tan(float x);
    static float Asin(float x);
    static float Acos(float x);
    static float Atan(float x);
    static float Atan2(float y, float x);
    static float Exp(float x);
    static float Exp2(float x);
    static float Log(float x);
    static float Log2(float x);
    static float Pow(float x, float y);
    static float Cbrt(float x);
    // base^exponent by repeated squaring: the same few roundings everywhere.
    static double PowInt(double base, int exponent);
};

}  // namespace Engine
