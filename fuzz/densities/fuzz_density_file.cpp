// Any bytes as a density file: the reader returns, every record has both texts, and what it
// read, written again, reads back as the same records.
#include "densities/density_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const taluv::DensityParse parse = taluv::ParseDensityTable(bytes);
    bool ok = false;
    const QByteArray written = taluv::EncodeDensityTable(parse.records, &ok);
    if (!ok)
        std::abort(); // everything read from the code page can be written back to it
    const taluv::DensityParse again = taluv::ParseDensityTable(written);
    if (!again.complete || again.records != parse.records)
        std::abort();
    return 0;
}
