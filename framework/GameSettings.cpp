/*
 * Maps each switch to a stored integer, where exactly 1 reads as on and another value, such as 2,
 * reads as off.
 */
#include "framework/GameSettings.h"

#include "platform/core/Prefs.h"

namespace Vantorel {

bool GameSettings::IsOn(const char* key) { return plat::Prefs::getInt(key, kDefault) == 1; }
void GameSettings::Set(const char* key, bool on) { plat::Prefs::setInt(key, on ? 1 : 0); }
bool GameSettings::SoundOn() { return IsOn(kSoundKey); }
bool GameSettings::MusicOn() { return IsOn(kMusicKey); }
bool GameSettings::VibrateOn() { return IsOn(kVibrateKey); }

}  // namespace Vantorel
