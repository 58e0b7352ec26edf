// The audience of a broadcast run of the shipped content: the chat greets the player once it
// has landed, reacts to the fight's kills and level-ups, viewers and likes grow, a viewer
// request opens with the stage and donations come in. The greeting and a moment with a
// running request card, and a donation with a request card on screen are kept under build/
// as chat-*.png, and the chat in Thai and Japanese as chat-tha.png and chat-jpn.png.

#include <gtest/gtest.h>

#include <algorithm>

#include "ShippedRunFixture.h"
#include "characters/CharManager.h"
#include "engine/base/Random.h"
#include "support/RunWindows.h"
#include "support/ScriptedRandom.h"
#include "ui/UIChat.h"
#include "ui/UIItemChat.h"
#include "world/PlayData.h"
#include "world/WorldMain.h"

namespace {

using testing_support::WaitFor;

class ChatStage : public e2e_support::ShippedRunFixture {
protected:
    ChatStage() : ShippedRunFixture("chatstage") {}

    // the player's hits on one monster standing, a kill now and then as a fight goes
    static void PlayerFires() {
        BaseChar* main = CharManager::MainCharInst();
        if (!main) return;
        for (BaseChar* c : CharManager::Inst()->All()) {
            if (c == main || !c->IsEnemy() || !c->IsLive() || c->IsSpawning) continue;
            c->OnDamage(main, 60, false, false);
            return;
        }
    }
    // a request card, running (or else also with its result), its new-request flash over
    static bool RequestShown(bool running) {
        const auto& cards = UIChat::Inst()->RequestItems();
        return std::any_of(cards.begin(), cards.end(), [running](const auto& card) {
            return card && (card->IsProgressRequest || !running) && !card->NewRequest->gameObject()->activeSelf();
        });
    }
    // a donation row whole inside the chat column (the column clips the oldest rows), rows
    // stacking from its top newest first
    static bool DonationShown() {
        const UIChat& chat = *UIChat::Inst();
        const float height = chat.NodeChat->rect().height;
        float top = 0.0f;
        for (const auto& row : chat.ChatItems()) {
            if (!row) continue;
            top += row->MyRect->rect().height;
            if (top > height) return false;
            if (row->RectDone->gameObject()->activeSelf()) return true;
            top += 3.0f;
        }
        return false;
    }

    engine::XorShiftRandom rng_{7};
    testing_support::ScopedSharedRandom scope_{rng_};
};

TEST_F(ChatStage, TheAudienceGreetsReactsToTheFightDonatesAndSendsRequests) {
    StartRun();
    PlayData* run = PlayData::Inst();
    ASSERT_TRUE(WaitFor([] {
        testing_support::AnswerWeaponChoice();
        return WorldMain::IsValid() && WorldMain::Inst()->IsStart;
    }, 2400));
    ASSERT_TRUE(UIChat::IsValid()) << "the status window brings the chat";

    // the greeting: a short conversation as the broadcast starts
    ASSERT_TRUE(WaitFor([] { return UIChat::Inst()->ChatItems().size() >= 2; }, 600));
    Frames(30);
    Shoot("chat-start.png");
    EXPECT_GT(run->Viewer(), 0) << "viewers come in with the greeting";

    // the fight: kills bring lines and viewers, the stage's requests open, donations come
    bool both = false;
    bool running = false;
    ASSERT_TRUE(WaitFor([&both, &running] {
        if (WorldMain::Inst()->IsClear) return true;
        if (!running && RequestShown(true)) {
            running = true;
            Shoot("chat-request.png");
        }
        if (RequestShown(false) && DonationShown()) {
            both = true;
            return true;
        }
        PlayerFires();
        return false;
    }, 60000));
    EXPECT_TRUE(running) << "a viewer request ran";
    EXPECT_TRUE(both) << "a donation and a request card on screen together before the run ended; viewers "
                      << run->Viewer() << ", donations " << run->Donation;
    Frames(10);
    Shoot("chat-donation-request.png");
    EXPECT_GT(run->Like(), 0);
}

// The chat in scripts unlike the Latin ones: Thai (no spaces between words) and Japanese, the
// lines that came after the switch drawn in the new language, kept as chat-tha.png and
// chat-jpn.png.
TEST_F(ChatStage, TheChatReadsInThaiAndJapanese) {
    StartRun();
    ASSERT_TRUE(WaitFor([] {
        testing_support::AnswerWeaponChoice();
        return WorldMain::IsValid() && WorldMain::Inst()->IsStart;
    }, 2400));
    for (const eLanguage language : {eLanguage::THA, eLanguage::JPN}) {
        USER::Option().Language = language;
        const int switched = UIChat::Inst()->ChatItems().empty() ? 0 : UIChat::Inst()->ChatItems().front()->Serial;
        // five rows on screen, every one shown after the switch
        ASSERT_TRUE(WaitFor([switched] {
            const auto& rows = UIChat::Inst()->ChatItems();
            if (rows.size() >= 5 && rows.back() && rows.back()->Serial > switched) return true;
            PlayerFires();
            return false;
        }, 20000));
        Shoot(language == eLanguage::THA ? "chat-tha.png" : "chat-jpn.png");
    }
}

}  // namespace
