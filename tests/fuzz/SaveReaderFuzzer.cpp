// A libFuzzer entry for the save reader; docs/saves.md says how to run it.

#include "core/nrbf/Nrbf.h"

#include <cstdlib>

/// Any input is either refused, or gives records that survive being copied, written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Value root;
    try {
        root = Nrbf::Read({reinterpret_cast<const char*>(data), size});
    } catch (const SerializationException&) {
        return 0;
    }
    const std::string written = Nrbf::Write(Nrbf::DeepClone(root));
    if (Nrbf::Write(Nrbf::Read(written)) != written)
        std::abort();
    return 0;
}
