// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A library planted beside the user's files under the name of one the program needs: loaded, it
// leaves the file "planted-library-ran" in the current folder and says so on stderr.
#include <fcntl.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void Ran()
{
    const int fd = ::open("planted-library-ran", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0)
        ::close(fd);
    static const char said[] = "the planted library ran\n";
    [[maybe_unused]] const ssize_t n = ::write(2, said, sizeof said - 1);
}

} // namespace
