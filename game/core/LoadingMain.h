#pragma once
// LoadingMain: the loader of the front end's loading window. Before a background switch it
// frees the skeleton prototypes and every sprite collection but the player character's.

#include "core/Loading.h"
#include "ui/UIWindowLoadingMain.h"

class LoadingMain final : public Loading<UIWindowLoadingMain> {
protected:
    void BeforeLoading() override;
};
