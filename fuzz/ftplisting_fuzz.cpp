// libFuzzer target over the readers of a server's folder listing: the input is
// what the server sent, read as a machine listing (MLSD) and as LIST output.
#include "FuzzCheck.h"

#include "FtpListing.h"

namespace {

void checkEntries(const QList<FtpEntry> &entries, QByteArrayView data)
{
    // At most one entry a line, each named by bytes of its own line.
    FUZZ_CHECK(entries.size() <= data.count('\n') + 1);
    for (const FtpEntry &entry : entries) {
        FUZZ_CHECK(!entry.name.isEmpty());
        FUZZ_CHECK(entry.name != "." && entry.name != "..");
        FUZZ_CHECK(!entry.name.contains('\n'));
        FUZZ_CHECK(data.indexOf(entry.name) >= 0);
        FUZZ_CHECK(entry.size >= -1);
        FUZZ_CHECK(entry.attributes() == (entry.folder ? 16u : 128u));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    checkEntries(FtpListing::parseMlsd(bytes), bytes);
    checkEntries(FtpListing::parseList(bytes), bytes);
    return 0;
}
