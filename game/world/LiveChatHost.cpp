/*
 * Connects the chat to the global state: engine time for the clock, the user's data for the play
 * count and lifetime counter, and the PlayData instance for the rest. LifetimeCounter hands out a
 * reference, so whatever the chat counts through it changes the profile data directly.
 */
#include "world/LiveChatHost.h"


#include "core/STRING.h"
#include "data/SOUND_INFO.h"
#include "engine/runtime/Time.h"
#include "profile/USER.h"
#include "ui/UIWindowNotice.h"
#include "world/PlayData.h"

float LiveChatHost::Now() const { return engine::Time::time(); }
int LiveChatHost::PlayCount() const { return USER::Data().TotalPlayCount; }
UserLiveCounter& LiveChatHost::LifetimeCounter() { return USER::Data().LiveCounter; }
int LiveChatHost::Viewer() const { return PlayData::Inst()->Viewer(); }
void LiveChatHost::SetViewer(int viewer) { PlayData::Inst()->SetViewer(viewer); }
int LiveChatHost::Like() const { return PlayData::Inst()->Like(); }
void LiveChatHost::SetLike(int like) { PlayData::Inst()->SetLike(like); }
void LiveChatHost::AddDonation() { ++PlayData::Inst()->Donation; }
void LiveChatHost::AddRequest() { ++PlayData::Inst()->Request; }

// Only the notice is looked up as text; the sound id is passed on unchanged.
void LiveChatHost::Announce(std::string_view notice, std::string_view sound) {
    NOTICE::Show(STRING::Get(notice));
    SOUND_INFO::Play(sound);
}
