// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a density file: the reader returns, every record has both texts, and what it
// read, written again in the file's own encoding (Windows-1252, or UTF-8 with or without its
// mark), reads back as the same records in the same encoding.
#include "densities/density_file.h"
#include "support/check.h"

#include <cstddef>
#include <cstdint>

using taluv::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const taluv::DensityParse parse = taluv::ParseDensityTable(bytes);
    bool ok = false;
    const QByteArray written = taluv::EncodeDensityTable(parse.records, &ok, parse.encoding);
    Check(ok); // everything read can be written back in the same encoding
    const taluv::DensityParse again = taluv::ParseDensityTable(written);
    Check(again.complete && again.records == parse.records && again.encoding == parse.encoding);
    return 0;
}
