#pragma once

#include <cstdlib>

namespace taluv::fuzzing {

// A property that does not hold stops the run, and libFuzzer keeps the input that broke it.
inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace taluv::fuzzing
