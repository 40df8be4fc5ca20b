#pragma once

#include <string>
#include <vector>

#include "content/Content.h"

namespace wb {

// One content file as text, under the name its messages use ("content/levels.json").
struct ContentFile {
    std::string name;
    std::string text;
};

// Reads content/*.json into Content, checking every field's presence, type and range and the references
// between the files. The first fault throws a ContentError; nothing is guessed or defaulted.
class ContentLoader {
public:
    static constexpr const char* kHeroFile = "content/hero.json";
    static constexpr const char* kEnemiesFile = "content/enemies.json";
    static constexpr const char* kLevelsFile = "content/levels.json";
    static constexpr const char* kPoolsFile = "content/pools.json";
    static constexpr const char* kGroundFile = "content/ground.json";
    static constexpr const char* kCompanionsFile = "content/companions.json";
    static constexpr const char* kMenuFile = "content/menu.json";
    static constexpr const char* kSkillsFile = "content/skills.json";
    static constexpr const char* kDevToolsFile = "content/devtools.json";
    static constexpr const char* kBossesFile = "content/bosses.json";
    static constexpr const char* kChestsFile = "content/chests.json";
    static constexpr const char* kAccessFile = "content/access.json";
    static constexpr const char* kFeelFile = "content/feel.json";

    // Files other than those above are ignored.
    static Content Load(const std::vector<ContentFile>& files);
    // The files compiled into the program when it was built.
    static Content LoadEmbedded();
};

}  // namespace wb
