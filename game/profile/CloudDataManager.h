#pragma once
// The saved-games component of the game-services manager. It only keeps what it is given:
// nothing of it reaches a platform, and the game's cloud save goes through FirebaseManager.

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

class CloudDataManager final : public engine::Behaviour {
public:
    static constexpr const char* m_saveFileName = "game_save_data";

    bool isProcessing = false;
    bool isSuccess = false;
    std::string loadedData;

    bool LoadFromCloud(const std::function<void(bool)>& afterLoadAction);
    bool SaveToCloud(const std::string& dataToSave, const std::function<void(bool)>& afterSaveAction);
    static std::vector<unsigned char> StringToBytes(const std::string& text);
    static std::string BytesToString(const std::vector<unsigned char>& bytes);
    void ShowMessage(const std::string& message) const;
};
