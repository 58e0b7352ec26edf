#pragma once
// BuffDialog: the buff icon over an elite monster's head, shown from its set-up until the
// monster's attachments go ("BuffDialog" from the pool, on the dialog layer).

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "ui/BaseDialog.h"

class EnemyChar;

class BuffDialog final : public BaseDialog {
public:
    engine::Ref<engine::Image> Icon;

    // the buff's icon over the enemy's top; none without the dialog layer or a pool
    static BuffDialog* Create(EnemyChar* enemy, const std::string& icon);
    // nothing without an enemy
    void Set(EnemyChar* enemy, const std::string& icon);

    // the pool template "BuffDialog"; also the elite monsters' icon
    static void RegisterTemplate();
};
