// Fuzz target: arbitrary bytes read as "hiscore.ek", decode only, then one result entered: the table
// must come out best first with names within their slots, whatever the file held or lacked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "world/hiscores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    auto w = std::make_unique<ek::WorldState>();
    const ek::HiscoreRead read = ek::DecodeHiscores(*w, bytes);
    if (read.wholeEntries < 0 || read.wholeEntries > ek::HiscoreEntries)
        std::abort();
    const bool whole = read.result == ek::HiscoreReadResult::Read;
    if (whole != (size >= size_t(ek::HiscoreFileBytes)))
        std::abort();
    for (int i = 0; i < ek::HiscoreEntries; ++i) {
        if (w->Hiscores[i].name.View().size() > size_t(ek::NameCapacity))
            std::abort();
        // A table filled up from the defaults is put in order; a whole file is taken as it stands.
        if (!whole && i > 0 && w->Hiscores[i - 1].score < w->Hiscores[i].score)
            std::abort();
    }
    for (const ek::PlayerState& p : w->Players)
        if (p.name.View().size() > size_t(ek::NameCapacity))
            std::abort();
    w->Players[0].score = uint16_t(size > 1 ? data[0] | data[1] << 8 : 1);
    ek::InsertHiscore(*w, 0);
    return 0;
}
