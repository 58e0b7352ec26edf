#pragma once
// One scripted chat line: who speaks, the text id of the line, and its delay after the
// previous line of the exchange.

#include <string>

class ChatMsgData {
public:
    std::string CharImage;
    std::string StringID;
    float Delay = 0.0f;

    static ChatMsgData Create(std::string charImage, std::string stringID, float delay);
};
