/*
 * Tracks loaded cue sheets by name, with a reference count and the frame from which they are
 * ready. Add and Release move the count; loading is simulated by a delay in frames that IsLoaded
 * compares with the current frame. Load and unload totals live apart from the entries, so they
 * survive an unload. Two sheets with the same name share one entry.
 */
#include "platform/audio/CueSheetRegistry.h"

#include <map>
#include <set>

#include "platform/audio/CueSheet.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Time.h"

namespace Platform::Audio {
namespace {

constexpr int kDefaultLoadDelayFrames = 2;

struct Entry {
    int references = 0;
    int readyFrame = 0;
};

struct RegistryState {
    std::map<std::string, Entry> sheets;
    std::map<std::string, int> loads;
    std::map<std::string, int> unloads;
    std::set<std::string> broken;
    int loadDelayFrames = kDefaultLoadDelayFrames;
};

RegistryState& State() {
    static Platform::Core::EngineLocal<RegistryState> statePerEngine;
    auto& state = statePerEngine.Get();
    return state;
}

int CurrentFrame() { return Platform::Core::Engine::Current() ? Platform::Core::Time::frameCount() : 0; }

int CountOf(const std::map<std::string, int>& counts, const std::string& name) {
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace

bool CueSheetRegistry::Contains(const CueSheet& sheet) { return State().sheets.count(sheet.name()) != 0; }

// Only the first Add of a name counts as a load and sets the ready frame: added in frame 5 with a
// delay of 2, it is loaded from frame 7. Further Adds just raise the count and do not restart the
// wait.
void CueSheetRegistry::Add(const CueSheet& sheet) {
    auto& state = State();
    auto [it, added] = state.sheets.try_emplace(sheet.name());
    if (added) {
        it->second.readyFrame = CurrentFrame() + state.loadDelayFrames;
        ++state.loads[sheet.name()];
    }
    ++it->second.references;
}

void CueSheetRegistry::Release(const CueSheet& sheet, bool unloadUnreferenced) {
    auto& state = State();
    auto it = state.sheets.find(sheet.name());
    if (it == state.sheets.end()) return;
    if (it->second.references > 0) --it->second.references;
    // Without unloadUnreferenced the entry stays at zero references and still reports loaded. A
    // later Add reuses it without a new load, and a later Release with the flag set removes it.
    if (it->second.references == 0 && unloadUnreferenced) {
        state.sheets.erase(it);
        ++state.unloads[sheet.name()];
    }
}

int CueSheetRegistry::ReferenceCount(const std::string& sheetName) {
    const auto& sheets = State().sheets;
    auto it = sheets.find(sheetName);
    return it == sheets.end() ? 0 : it->second.references;
}

bool CueSheetRegistry::IsLoaded(const std::string& sheetName) {
    const auto& state = State();
    auto it = state.sheets.find(sheetName);
    return it != state.sheets.end() && !state.broken.count(sheetName) && CurrentFrame() >= it->second.readyFrame;
}

int CueSheetRegistry::LoadCount(const std::string& sheetName) { return CountOf(State().loads, sheetName); }

int CueSheetRegistry::UnloadCount(const std::string& sheetName) { return CountOf(State().unloads, sheetName); }

// Applies to sheets added from now on; entries already present keep their ready frame.
void CueSheetRegistry::SetLoadDelayFrames(int frames) { State().loadDelayFrames = frames < 0 ? 0 : frames; }

// The mark belongs to the name, not the entry. It can be set before the sheet is added and lasts
// through unloading, until it is cleared or Reset runs.
void CueSheetRegistry::MarkBroken(const std::string& sheetName, bool broken) {
    if (broken) State().broken.insert(sheetName);
    else State().broken.erase(sheetName);
}

// Also drops the totals, the broken marks and a changed load delay. Sheets still held elsewhere
// report not loaded until they are added again.
void CueSheetRegistry::Reset() { State() = RegistryState{}; }

}  // namespace Platform::Audio
