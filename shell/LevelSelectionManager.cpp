#include "shell/LevelSelectionManager.h"

#include "framework/GameData.h"

int LevelSelectionManager::CurrentTheme() { return theme_sel >= 0 ? theme_sel : Vantorel::GameData::Theme(); }
