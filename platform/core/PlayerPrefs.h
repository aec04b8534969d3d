#pragma once
#include <string>

namespace Platform::Core {

// Stored preferences: one JSON file in the user's data folder, written atomically by Save (and when
// the engine shuts down), so a crash never leaves half a file.
class PlayerPrefs {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // The file behind the store (for tests and tools).
    static std::string FilePath();
    // Forgets what is in memory; the next access reads the file again.
    static void Reload();
};

// Writes `contents` to `path` through a temporary file and a rename; creates the folder when missing.
// `mode` is applied to the file before it becomes visible. Returns false (and logs) on failure.
bool WriteFileAtomically(const std::string& path, const std::string& contents, unsigned mode = 0644);

}  // namespace Platform::Core
