#pragma once
// UIItemCollection: a bonus row of the collection window; a stat row as it stands.

#include "ui/UIItemAbility.h"

class UIItemCollection final : public UIItemAbility {};
