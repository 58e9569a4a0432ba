// What all of the game says to the framework and the services again and again, in one word each.
#pragma once

#include <string_view>

#include "core/events/EventSystem.h"
#include "puzzle/EventID.h"

namespace Brindlecote::Game {

inline void SendEvent(EventID event, const Args& args = {}) { EventSystem::S().Send(event, args); }

void PlaySound(std::string_view name);

// The text of that language key, as a toast.
void ShowToast(std::string_view key);

// After that much real time, on the root actor: it runs for as long as the action's owner lives.
void CallLater(float seconds, Action action);

// --- Analytics ---

void Report(const std::string& event);
void Report(const std::string& event, const ValueMap& parameters);

// With the current numbered level as "item_rank", ahead of any other parameters.
void ReportLevel(const std::string& event, const ValueMap& more = {});

// --- Ads, on the game's two units. Neither callback is sure to come. ---

void PlayRewardAd(const std::string& tag, Action onWatched);
void PlayInterAd(const std::string& tag, int level, Action onClosed = {});

}  // namespace Brindlecote::Game
