#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace wb {

// Draws a mesh with one material per sub-mesh. Game code only writes this data; the GL backend reads it.
// Turning the component off (SetEnabled(false)) hides the drawing and nothing else.
class Renderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    // The materials as assigned, usually shared by every renderer of a kind. Once material() or
    // materials() has been called, the slots hold this renderer's own copies instead.
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    // First slot, null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Puts a material into the first slot as given (shared, no copy): a later material() copies it again.
    void SetSharedMaterial(std::shared_ptr<Material> shared);

    // This renderer's own copy of the first material, made on first access, so that tinting it leaves every
    // other renderer that shared the original alone. Needs at least one material assigned.
    const std::shared_ptr<Material>& material();
    // Own copies of every slot, made on first access like material().
    const std::vector<std::shared_ptr<Material>>& materials();

private:
    const std::shared_ptr<Material>& OwnCopy(size_t slot);

    // The copies this renderer made, slot by slot. Held strongly so that a copy's address cannot be reused
    // by another material while the slot is compared against it.
    std::vector<std::shared_ptr<Material>> ownCopies;
};

}  // namespace wb
