// Stands in for the leaderboards and achievements of iOS. Every call reaches the journal and succeeds in the next
// frame.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Callback.h"

namespace Tovane::GameCenter {

using OnAnswer = Callback<void(bool success)>;

// There is one until a test says otherwise.
bool HasLocalPlayer();
void SetHasLocalPlayer(bool present);

void Authenticate(OnAnswer onAnswer);
bool IsAuthenticated();

void ShowLeaderboardUI();
void ShowAchievementsUI();
void ReportScore(int64_t score, const std::string& leaderboard, OnAnswer onAnswer);
void ReportProgress(const std::string& achievement, double percent, OnAnswer onAnswer);

}  // namespace Tovane::GameCenter
