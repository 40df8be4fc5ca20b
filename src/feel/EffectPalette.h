#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace wb {

class Material;

// Switches the materials of the effects whose colour carries meaning (enemy bullets, burning patches,
// heals) between their authored colours and the colour-blind palette, following the player's setting:
// at the start of the scene and in the frame after the setting changes. The materials are shared by every
// copy of their kind, so one change recolours the whole pool, copies made later included.
class EffectPalette : public Component {
public:
    struct Swap {
        std::string material;
        Color color = Color::white();
        std::optional<Color> emission;
    };

    // The colour-blind colours, by material name.
    std::vector<Swap> colourBlind;

    // After the pools have made their copies (their Awake), so every material named is found.
    void Start() override;
    void Update() override;

    // How many materials of the scene the palette switches (found when it is first wanted).
    int switchedMaterials() const { return static_cast<int>(entries.size()); }
    bool colourBlindShown() const { return shown; }

private:
    struct Entry {
        std::shared_ptr<Material> material;
        const Swap* swap = nullptr;
        Color normal = Color::white();
        std::optional<Color> normalEmission;
    };

    void Collect();
    void Show(bool colourBlindColours);

    std::vector<Entry> entries;
    bool shown = false;
    bool collected = false;
};

}  // namespace wb
