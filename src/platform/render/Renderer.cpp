/*
 * Gives a renderer private materials on demand: material() and materials() go through OwnCopy,
 * which compares a slot's pointer with the copy recorded for it and clones the material when the
 * two differ.
 */
#include "platform/render/Renderer.h"

#include <utility>

#include "platform/core/Assert.h"

namespace wb {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(shared));
    else
        sharedMaterials.front() = std::move(shared);
}

const std::shared_ptr<Material>& Renderer::material() {
    WB_ASSERT(!sharedMaterials.empty(), "material() of a renderer without materials");
    return OwnCopy(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t slot = 0; slot < sharedMaterials.size(); ++slot) OwnCopy(slot);
    return sharedMaterials;
}

const std::shared_ptr<Material>& Renderer::OwnCopy(const size_t slot) {
    std::shared_ptr<Material>& current = sharedMaterials[slot];
    WB_ASSERT(current != nullptr, "renderer material slot is empty");
    // New entries are null and so differ from the assigned material, which forces the first copy.
    if (ownCopies.size() <= slot) ownCopies.resize(sharedMaterials.size());
    // A slot replaced since the copy was made (or never copied) gets a fresh copy of what it now holds.
    if (ownCopies[slot] != current) {
        auto copy = std::make_shared<Material>(*current);
        copy->name += " (Instance)";
        // Both vectors now hold the same pointer, so the next call finds them equal and copies
        // nothing.
        ownCopies[slot] = copy;
        current = std::move(copy);
    }
    return current;
}

}  // namespace wb
