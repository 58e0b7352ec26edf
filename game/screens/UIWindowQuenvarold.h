#pragma once
// UIWindowQuenvarold: the maker's other games, one store button each; a button opens that
// game's store page.

#include <array>
#include <string>
#include <string_view>

#include "ui/UIWindow.h"

class UIWindowQuenvarold final : public UIWindow {
public:
    // set on the template: the store ids of the four games, for each store
    std::array<std::string, 4> StoreAppId;
    std::array<std::string, 4> StoreAppIdIos;

    const std::string& AppId1() const { return StoreAppId[0]; }
    const std::string& AppId2() const { return StoreAppId[1]; }
    const std::string& AppId3() const { return StoreAppId[2]; }
    const std::string& AppId4() const { return StoreAppId[3]; }

    void OnStoreButton1() { Open(StoreAppId[0]); }
    void OnStoreButton2() { Open(StoreAppId[1]); }
    void OnStoreButton3() { Open(StoreAppId[2]); }
    void OnStoreButton4() { Open(StoreAppId[3]); }
    // Opens the store page of the game id.
    static void Open(std::string_view id);

    // Registers the window's template under "UI/Windows/UIWindowQuenvarold".
    static void RegisterTemplate();
};
