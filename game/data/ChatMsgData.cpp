/*
 * Fills a chat line from its parts, moving the by-value strings into the members.
 */
#include "data/ChatMsgData.h"

#include <utility>

ChatMsgData ChatMsgData::Create(std::string charImage, std::string stringID, float delay) {
    ChatMsgData data;
    data.CharImage = std::move(charImage);
    data.StringID = std::move(stringID);
    data.Delay = delay;
    return data;
}
