#include "LevelRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "BossFightSearch.h"
#include "KeptProofs.h"
#include "LevelCheck.h"
#include "ReplayScript.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/CharacterForce.h"
#include "gameplay/player/DirectionInput.h"
#include "gameplay/player/ProjectileShooter.h"

namespace fs = std::filesystem;

namespace solver {

namespace {

Aim LevelAim(engine::Scene& scene) {
  if (scene.FindObjectOfType<ForceMode::CharacterForce>()) return Aim::Force;
  if (scene.FindObjectOfType<ProjectileShooter>()) return Aim::Missile;
  return scene.FindObjectOfType<DirectionInput>() ? Aim::Gun : Aim::Throw;
}

}  // namespace

LevelRun::LevelRun(const LevelEntry& level, const fs::path& out)
    : level_(level),
      work_(out / "work" / level.FileStem()),
      seedData_(work_ / "seed-data"),
      data_(work_ / "data"),
      script_(out / (level.FileStem() + ".txt")),
      report_{{"level", level.Play()}} {}

int LevelRun::Run(bool checkOnly) {
  if (!PrepareDataFolder(work_, seedData_)) {
    report_["check"] = "the game could not prepare a data folder";
    return Print(1);
  }
  fs::remove_all(data_);
  fs::copy(seedData_, data_, fs::copy_options::recursive);
  game_.emplace();
  if (!game_->Boot(data_, level_.Play())) {
    report_["check"] = "the level was never reached";
    return Print(1);
  }
  const CheckResult check = CheckLevel(*game_, data_);
  report_["check"] = check.ok ? "ok" : check.problems.front();
  if (!check.ok || checkOnly) return Print(check.ok ? 0 : 1);

  const Aim aim = LevelAim(game_->GetScene());
  ShotSearch search(*game_, level_, aim);
  const auto started = std::chrono::steady_clock::now();
  // A boss fight takes a shot per moment of the boss, and in-process runs drift apart over many attempts:
  // its search goes first, on a fresh game, and its random shots after it.
  const bool bossFight = game_->BossLevel();
  double share = bossFight ? 0.0 : search.RandomShare();
  const Proof proof = ProveWin(search, aim);
  if (bossFight) share = search.RandomShare();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  report_["attempts"] = search.Attempts();
  report_["frames"] = game_->FramesRun();
  report_["attempts_per_second"] = search.Attempts() / std::max(seconds, 1e-6);
  report_["random_share"] = share;
  AddProof(proof, aim);
  return Print(0);
}

// The random shots come first: a win among them needs no search, once a fresh run replays it. A win
// that does not replay (in-process runs are not bit-identical to a fresh boot) sends the search on.
LevelRun::Proof LevelRun::ProveWin(ShotSearch& search, Aim aim) {
  Proof proof;
  proof.kept = KeptProofWins(level_, script_, seedData_, work_);
  if (proof.kept) return proof;
  proof.wins = search.Wins();
  proof.proven = FirstReplayedWin(proof.wins, script_, level_, seedData_, work_, *game_);
  if (proof.proven) return proof;
  search.ForgetWins();
  search.RequireProof([this](const Candidate& win) {
    WriteScript(script_, level_, win.result, game_->BootFrames());
    return ReplayWins(script_, level_, seedData_, work_);
  });
  proof.wins = game_->BossLevel() ? BossFightSearch(search, level_, aim).Run() : search.Search();
  if (!proof.wins.empty()) proof.proven = proof.wins.front();
  if (proof.proven) WriteScript(script_, level_, proof.proven->result, game_->BootFrames());
  return proof;
}

void LevelRun::AddProof(const Proof& proof, Aim aim) {
  report_["winnable"] = proof.kept || proof.proven.has_value();
  if (proof.kept) {
    report_["shot"] = "kept win " + KeptProof(level_).filename().string();
    report_["script"] = script_.string();
  } else if (proof.proven) {
    report_["shot"] = Describe(proof.proven->shots, aim);
    report_["script"] = script_.string();
  } else {
    fs::remove(script_);
  }
  report_["replays_found_wins"] = proof.kept || !proof.wins.empty();
}

int LevelRun::Print(int exitCode) const {
  std::printf("%s\n", report_.dump().c_str());
  return exitCode;
}

}  // namespace solver
