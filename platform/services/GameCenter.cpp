/*
 * Imitates the platform's game service: each request is written to the journal, and its answer
 * goes through the scene's host instead of being given inside the call. Success means just that a
 * local player is present.
 */
#include "platform/services/GameCenter.h"

#include "platform/scene/Scene.h"
#include "platform/storage/Journal.h"

namespace Tovane::GameCenter {
namespace {

struct Player {
  bool present = true, authenticated = false;
};

void Call(std::string_view name, Args args = {}, OnAnswer onAnswer = {}) {
  Journal::Record("GameCenter", name, std::move(args));
  // The player is looked up when the answer is given, so a change made after the request still
  // counts.
  Scene::Current().Host().AfterRealSeconds(0, {kNoOwner, [onAnswer] { onAnswer(HasLocalPlayer()); }});
}

}  // namespace

bool HasLocalPlayer() { return Global<Player>().present; }
void SetHasLocalPlayer(bool present) { Global<Player>().present = present; }

void Authenticate(OnAnswer onAnswer) {
  // Wraps the caller's answer so that the new state is stored before the caller hears of it, and
  // IsAuthenticated() already agrees.
  Call("Authenticate", {},
       {kNoOwner, [onAnswer](bool success) { onAnswer(Global<Player>().authenticated = success); }});
}

bool IsAuthenticated() { return Global<Player>().authenticated; }

void ShowLeaderboardUI() { Call("ShowLeaderboardUI"); }
void ShowAchievementsUI() { Call("ShowAchievementsUI"); }

void ReportScore(int64_t score, const std::string& leaderboard, OnAnswer onAnswer) {
  Call("ReportScore", {score, leaderboard}, std::move(onAnswer));
}

void ReportProgress(const std::string& achievement, double percent, OnAnswer onAnswer) {
  Call("ReportProgress", {achievement, percent}, std::move(onAnswer));
}

}  // namespace Tovane::GameCenter
