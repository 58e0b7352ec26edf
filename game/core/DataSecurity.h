#pragma once
// The key pair of one user of the text envelope (the data tables, the save). The pairs are
// build settings (content/settings/crypto.json); never log them.

#include <span>

#include "core/UtilCrypto.h"

class DataSecurity {
public:
    DataSecurity(std::span<const std::uint8_t> rgbKey, std::span<const std::uint8_t> rgbIV);

    // The build's pairs of the data tables and of the save.
    static DataSecurity ForTables();
    static DataSecurity ForSave();

    const Util::Bytes& Key() const { return key_; }
    const Util::Bytes& IV() const { return iv_; }
    void SetKey(std::span<const std::uint8_t> key) { key_.assign(key.begin(), key.end()); }
    void SetIV(std::span<const std::uint8_t> iv) { iv_.assign(iv.begin(), iv.end()); }

private:
    Util::Bytes key_;
    Util::Bytes iv_;
};
