// The game's audio operations: its AudioState on the platform's mixer and player.
#include "app/game.h"

namespace tinsel {

void Game::PlaySample(Sample sample) { tinsel::PlaySample(Audio, platform_.mixer(), sample); }

void Game::PlayMidi(Song song) { tinsel::PlayMidi(Audio, platform_.music(), dataFolder_, song); }

void Game::LoopMidi() { tinsel::LoopMidi(Audio, platform_.music(), dataFolder_); }

void Game::StopMusic() { platform_.music().StopSong(); }

void Game::EffectsSwitched() { platform_.mixer().SetOn(Audio.SoundOn == 1); }

void Game::LoadSamples() { tinsel::LoadSamples(Audio, platform_.mixer(), dataFolder_); }

void Game::ReleaseSamples() { tinsel::ReleaseSamples(Audio, platform_.mixer()); }

}  // namespace tinsel
