#include "screens/UIWindowUnlockItem.h"

#include "profile/USER.h"

void UIWindowUnlockItem::Cache() {
    owned_.clear();
    for (const UserItem& item : USER::Inventory().Items) owned_.insert(item.Id);
}

void UIWindowUnlockItem::Play(UnlockOpenData data) {
    playing_ = std::move(data);
    Show();
}
