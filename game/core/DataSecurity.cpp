/*
 * Copies the key and IV into its own storage, so the spans passed in need not outlive the object.
 */
#include "core/DataSecurity.h"

#include "CryptoSettings.h"

DataSecurity::DataSecurity(std::span<const std::uint8_t> rgbKey, std::span<const std::uint8_t> rgbIV)
    : key_(rgbKey.begin(), rgbKey.end()), iv_(rgbIV.begin(), rgbIV.end()) {}

DataSecurity DataSecurity::ForTables() { return DataSecurity(CryptoSettings::kTableKey, CryptoSettings::kTableIV); }

DataSecurity DataSecurity::ForSave() { return DataSecurity(CryptoSettings::kSaveKey, CryptoSettings::kSaveIV); }
