#pragma once
// StringDialog: the speech bubble over a world object (the lobby characters' lines). Play
// shows a text broken into lines no wider than 200, grows the bubble in, and closes it
// softly after 4 s; Close closes it at once (force) or with a short shrink after a delay.
// A pooled piece under the window manager's dialog layer ("StringDialog").

#include <string>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/BaseDialog.h"

class StringDialog final : public BaseDialog {
public:
    // set on the template
    engine::Ref<engine::Label> MyText;
    engine::Ref<engine::Image> Bg;

    std::string MyString;
    bool IsBuild = false;

    // A bubble following owner at offset, hidden; none without a dialog layer or pool.
    static StringDialog* Create(engine::Transform* owner, const engine::Vector3& offset = {});
    void Play(const std::string& text);
    void Close(float delay, bool force);

    // Registers the pooled template "StringDialog".
    static void RegisterTemplate();

protected:
    void OnUpdate() override;

private:
    engine::Tween tween_;
};
