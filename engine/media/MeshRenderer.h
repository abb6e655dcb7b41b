#pragma once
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

    const MeshRef& GetMesh() const { return mesh_; }
    void SetMesh(MeshRef mesh) { mesh_ = std::move(mesh); }

  private:
    MeshRef mesh_;
};

}  // namespace Engine
