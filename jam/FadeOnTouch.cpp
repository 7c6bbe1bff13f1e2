/*
 * Builds an opaque and a transparent material for each renderer on this object at start, then
 * swaps between the two sets as the pointer goes down and up. Both vectors run parallel to
 * renderers, so they must be filled together. Only objects tagged "M_Part" react to the pointer,
 * while ApplyOn and ApplyOff work for any caller.
 */
#include "jam/FadeOnTouch.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

void FadeOnTouch::registerOps(plat::OpTable<FadeOnTouch>& t) {
  t.add("ApplyOn", &FadeOnTouch::ApplyOn);
  t.add("ApplyOff", &FadeOnTouch::ApplyOff);
}

void FadeOnTouch::MakeMaterialTransparent(plat::Material& mat, float alpha) {
  mat.setFloat("_Surface", 1);
  mat.enableKeyword("_SURFACE_TYPE_TRANSPARENT");
  mat.setOverrideTag("RenderType", "Transparent");
  mat.setRenderQueue(3000);
  mat.setFloat("_Blend", 0);
  mat.setFloat("_ZWrite", 0);
  // The result is source times alpha plus background times one minus alpha: at 0.45 the part
  // contributes 45% and what lies behind it 55%.
  mat.setInt("_SrcBlend", 5);   // source alpha
  mat.setInt("_DstBlend", 10);  // one minus source alpha
  if (mat.hasColor("_BaseColor")) {
    plat::Color c = mat.getColor("_BaseColor");
    c.a = alpha;
    mat.setColor("_BaseColor", c);
  }
}

void FadeOnTouch::start() {
  renderers.clear();
  opaqueMats.clear();
  transparentMats.clear();
  for (auto* r : getComponents<plat::Renderer>()) {
    renderers.emplace_back(r);
    const Mat src = r->sharedMaterial();
    // A renderer without a material gets a blank one, which keeps the three lists aligned.
    Mat opaque = src ? plat::Material::copyOf(*src) : std::make_shared<plat::Material>();
    Mat transparent = plat::Material::copyOf(*opaque);
    MakeMaterialTransparent(*transparent, transparentAlpha);
    opaqueMats.push_back(opaque);
    transparentMats.push_back(transparent);
  }
  ApplyMaterials(opaqueMats, normalAlpha);
}

void FadeOnTouch::ApplyMaterials(const std::vector<Mat>& mats, float alpha) {
  for (size_t i = 0; i < renderers.size() && i < mats.size(); ++i) {
    if (!renderers[i] || !mats[i]) continue;
    // Renderers receive a fresh copy, so the alpha written here never reaches the stored sets.
    Mat copy = plat::Material::copyOf(*mats[i]);
    if (copy->hasColor("_BaseColor")) {
      plat::Color c = copy->getColor("_BaseColor");
      c.a = alpha;
      copy->setColor("_BaseColor", c);
    }
    renderers[i]->setSharedMaterial(copy);
  }
}

void FadeOnTouch::ApplyOn() { ApplyMaterials(transparentMats, transparentAlpha); }
void FadeOnTouch::ApplyOff() { ApplyMaterials(opaqueMats, normalAlpha); }

void FadeOnTouch::onPointerDown() {
  if (gameObject().compareTag("M_Part")) ApplyOn();
}

void FadeOnTouch::onPointerUp() {
  if (gameObject().compareTag("M_Part")) ApplyOff();
}
