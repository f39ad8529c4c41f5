#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "support/TestPlatform.h"

// Whatever the file holds, checking it gives a list of faults and nothing worse.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TestPlatform platform;
    Log::MuteConsole();

    ContentFiles files;
    files.Add("Theme.json", R"({ "red": "#ff0000", "loop": "$loop" })");
    files.Add("Base.json", R"({ "/Label": { "Text": { "text": "Hi", "color": "$red" } }, "Button": {} })");
    files.Add("Input.json", std::string(reinterpret_cast<const char*>(data), size));
    Engine(files).GetContent().CheckAll();
    return 0;
}
