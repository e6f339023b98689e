#pragma once

#include "app/state/program_state.h"
#include "platform/desktop.h"

namespace taluv {

// The desktop the state names; the real one when none was given.
inline Desktop &DesktopOf(const ProgramState &state)
{
    return state.desktop ? *state.desktop : RealDesktop();
}

} // namespace taluv
