/*
 * Keeps one shared list of enabled mesh renderers, which enabling joins and disabling leaves, so
 * drawing code can walk Enabled() directly.
 */
#include "engine/media/MeshRenderer.h"

#include "engine/media/SwapRegistry.h"

namespace Engine {

namespace {
SwapRegistry<MeshRenderer>& Registry() {
    static SwapRegistry<MeshRenderer> meshes;
    return meshes;
}
}  // namespace

// Destruction also unregisters, so the list keeps no dangling pointer.
MeshRenderer::~MeshRenderer() {
    Registry().Remove(this, &MeshRenderer::registryIndex_);
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
    return Registry().Items();
}

void MeshRenderer::OnEnabled() {
    Registry().Add(this, &MeshRenderer::registryIndex_);
}

void MeshRenderer::OnDisabled() {
    Registry().Remove(this, &MeshRenderer::registryIndex_);
}

}  // namespace Engine
