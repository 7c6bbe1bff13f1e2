/*
 * Looks the renderer up once, then disables it on each update, undoing whatever enabled it in
 * between.
 */
#include "framework/DisableMeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace Vantorel {

void DisableMeshRenderer::awake() { m_Renderer = getComponent<plat::Renderer>(); }

void DisableMeshRenderer::update() {
  if (m_Renderer) m_Renderer->setEnabled(false);
}

}  // namespace Vantorel
