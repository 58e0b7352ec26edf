#pragma once
// Loading<TLoadingWinow>: the synchronous scene switch, and the background switch through
// the scene "Loading". Every switch made here first resets the game: time scale 1, the
// pause lifted, every window cleared, the pool cleared. TLoadingWinow is a loading window
// (UIWindowLoading) shown by the background route.
//
// The singleton placed in "Loading" runs the background route when it is created: it shows
// the window, fills it on scaled time with the rule of LoadingUtil, waits for one physics
// step and the end of that frame once the bar is full, destroys the windows and lets the
// scene named by CurScene activate.

#include <memory>
#include <string>

#include "core/EnumUtil.h"
#include "core/GameCtrl.h"
#include "core/LoadingUtil.h"
#include "core/Singleton.h"
#include "core/eScene.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "ui/UIWindowManager.h"
#include "world/ObjectPool.h"

template <typename TLoadingWinow>
class Loading : public Singleton<Loading<TLoadingWinow>> {
public:
    // the scene last switched to through this class
    static inline eScene CurScene = eScene::Load;
    static inline engine::Ref<TLoadingWinow> LoadingWindow;
    // minimum display time of the background route, in seconds
    float MinAsyncTime = 1.0f;

    static void InitLoading(eScene scene) {
        GameCtrl::SetTimeScale(1.0f);
        GameCtrl::SetPause(false);
        if (UIWindowManager* windows = UIWindowManager::Inst()) windows->ClearUI();
        ObjectPool::ClearPool();
        CurScene = scene;
    }

    static void NowLoading(eScene nextScene) {
        InitLoading(nextScene);
        engine::SceneManager::LoadScene(std::string(EnumName(CurScene)));
    }

    static void AsyncLoading(eScene nextScene) {
        InitLoading(nextScene);
        engine::SceneManager::LoadScene("Loading");
    }

protected:
    void OnAwake() override { this->StartCoroutine(Route()); }
    virtual void BeforeLoading() {}

private:
    engine::Routine Route() {
        BeforeLoading();
        LoadingWindow = UIWindowManager::Show<TLoadingWinow>();
        co_await engine::WaitWhile{[] { return ObjectPool::IsLoading(); }};
        std::shared_ptr<engine::AsyncOperation> load =
            engine::SceneManager::LoadSceneAsync(std::string(EnumName(CurScene)));
        if (!load) co_return;
        load->SetAllowSceneActivation(false);
        float t = 0.0f;
        while (true) {
            const float f = LoadingUtil::Fill(t, MinAsyncTime, load->progress());
            if (LoadingWindow) LoadingWindow->SetFill(f);
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime();
            if (f == 1.0f) break;
        }
        if (LoadingWindow) LoadingWindow->SetFill(1.0f);
        co_await engine::WaitForFixedUpdate{};
        co_await engine::WaitForEndOfFrame{};
        if (LoadingWindow) LoadingWindow->Close();
        if (UIWindowManager* windows = UIWindowManager::Inst()) windows->ClearWindow();
        load->SetAllowSceneActivation(true);
    }
};
