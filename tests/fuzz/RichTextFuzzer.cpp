#include "engine/text/RichText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);

    // Carets rely on each run being the stretch of the markup that its offset names, in order.
    std::size_t covered = 0;
    for (const RichTextRun& run : RichText::Parse(markup)) {
        const bool fromTag = run.sprite || run.text == "\n";
        if (run.offset < covered || (!fromTag && markup.substr(run.offset, run.text.size()) != run.text))
            std::abort();
        covered = run.offset + run.text.size();
    }
    if (markup.find('<') == markup.npos && RichText::PlainText(markup) != markup)
        std::abort();
    return 0;
}
