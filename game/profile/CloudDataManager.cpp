/*
 * Holds save text in memory and converts text to bytes and back one char at a time, embedded zeros
 * included. Callers get their answer from the return value alone.
 */
#include "profile/CloudDataManager.h"

bool CloudDataManager::LoadFromCloud(const std::function<void(bool)>&) { return !isProcessing; }

bool CloudDataManager::SaveToCloud(const std::string& dataToSave, const std::function<void(bool)>&) {
    loadedData = dataToSave;
    return true;
}

std::vector<unsigned char> CloudDataManager::StringToBytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string CloudDataManager::BytesToString(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

void CloudDataManager::ShowMessage(const std::string&) const {}
