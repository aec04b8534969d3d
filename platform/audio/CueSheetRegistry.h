#pragma once
#include <string>

namespace Platform::Audio {

class CueSheet;

// The middleware's reference-counted cue-sheet registry, keyed by sheet name. Adding a sheet not
// held starts loading it; it reports loaded after the load delay unless it is marked broken.
class CueSheetRegistry {
public:
    static bool Contains(const CueSheet& sheet);
    // One more reference.
    static void Add(const CueSheet& sheet);
    // One less reference; with `unloadUnreferenced` a sheet left without references unloads at once.
    static void Release(const CueSheet& sheet, bool unloadUnreferenced);
    static int ReferenceCount(const std::string& sheetName);
    static bool IsLoaded(const std::string& sheetName);
    // Sheets added or unloaded so far (for tests).
    static int LoadCount(const std::string& sheetName);
    static int UnloadCount(const std::string& sheetName);

    // Tests: frames a new sheet takes to load (default 2); a sheet marked broken never loads.
    static void SetLoadDelayFrames(int frames);
    static void MarkBroken(const std::string& sheetName, bool broken = true);

    static void Reset();
};

}  // namespace Platform::Audio
