#pragma once

class QWidget;

namespace taluv {

// For the start-up benchmark only: when the environment variable TALUV_EXPOSE_PROBE is set, the
// first expose of the window prints "expose <wall clock ns> <peak resident KiB>" on standard
// output and ends the program. Unset (always, for users), it costs one getenv.
void InstallStartupProbe(QWidget *window);

} // namespace taluv
