#pragma once
#include <cstdint>
#include <vector>

#include "engine/media/Mesh.h"
#include "engine/media/Renderer.h"

namespace Engine {

// Draws a mesh at its object's transform with its material (flat-shaded by a fixed light).
class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshRef mesh, MaterialRef material = nullptr) : mesh_(std::move(mesh)) {
        SetSharedMaterial(std::move(material));
    }

    ~MeshRenderer() override;

    const MeshRef& GetMesh() const { return mesh_; }
    void SetMesh(MeshRef mesh) { mesh_ = std::move(mesh); }

    // Every enabled mesh renderer, of every world, kept as they are enabled and disabled so
    // that drawing walks only them.
    static const std::vector<MeshRenderer*>& Enabled();

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    MeshRef mesh_;
    size_t registryIndex_ = SIZE_MAX;
};

}  // namespace Engine
