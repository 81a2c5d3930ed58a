/*
 * Flattens the scene tree into one list of graphics, each with the staging it ends up with. The
 * constructor walks from the roots: Collect checks that a node is active and applies its
 * transform, Gather takes in its components and goes on to the children, and Mirror repeats a
 * miniature's source in its place. Draw reads the finished list forwards and Raycast backwards.
 */
#include "engine/ui/stage.h"

#include <algorithm>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/miniature.h"

namespace lantern {

Stage::Stage() {
    for (const Node* root : Scene::Instance().Roots()) Collect(*root, {});
    // Must be stable, so that graphics of equal order keep the tree order in which they were
    // gathered.
    std::ranges::stable_sort(m_Entries, {}, [](const Entry& entry) { return entry.staging.sortingOrder; });
}

void Stage::Collect(const Node& node, Staging staging) {
    // What a miniature shows is hidden from the world, so only its own switches count.
    if (!(staging.inMiniature ? node.IsActiveSelf() : node.IsActiveInHierarchy())) return;
    staging.transform = staging.transform * node.LocalTransform();
    Gather(node, staging);
}

void Stage::Gather(const Node& node, const Staging& inherited) {
    Staging staging = inherited;
    const std::size_t first = m_Entries.size();
    const Miniature* miniature = nullptr;
    for (const auto& component : node.Components()) {
        if (!(staging.inMiniature ? component->Enabled() : component->IsActiveAndEnabled())) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            m_Entries.push_back({graphic, {}});
        } else if (const auto* modifier = dynamic_cast<const StagingModifier*>(component.get())) {
            modifier->Modify(staging);
        } else if (!miniature) {
            miniature = dynamic_cast<const Miniature*>(component.get());
        }
    }
    // Filled in only after the whole component loop, so that a modifier also affects graphics
    // listed before it on the node. The children's entries are not in the list yet.
    for (Entry& entry : std::span(m_Entries).subspan(first)) entry.staging = staging;
    if (miniature) Mirror(*miniature, staging);
    for (const Node* child : node.Children()) Collect(*child, staging);
}

void Stage::Mirror(const Miniature& miniature, const Staging& staging) {
    const Node* source = miniature.Source();
    // A miniature within a miniature, or of itself, would never end.
    if (!source || staging.inMiniature || miniature.GetNode().IsWithin(*source)) return;
    Staging shown = staging;
    shown.inMiniature = true;
    shown.transform = staging.transform * miniature.SourceToNode();
    // The picture is cut to the node's rectangle, since parts of the source outside its area would
    // otherwise show.
    const Rect bounds = staging.transform.Bounds(miniature.GetNode().LocalRect());
    shown.clip = staging.clip ? staging.clip->Intersection(bounds) : bounds;
    if (miniature.LeavesOutSource()) {
        for (const Node* child : source->Children()) Collect(*child, shown);
    } else {
        // Not Collect, which would apply the source's local transform a second time, as
        // shown.transform already starts in the source's own space, and would drop a source that
        // is itself switched off.
        Gather(*source, shown);
    }
}

std::vector<Graphic*> Stage::Raycast(Vec2 point) const {
    std::vector<Graphic*> hits;
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
        const auto& [graphic, staging] = *entry;
        if (!graphic->RaycastTarget() || staging.inMiniature || !staging.transform.Invertible()) continue;
        if (staging.clip && !staging.clip->Contains(point)) continue;
        if (graphic->Covers(staging.transform.Inverse().Apply(point))) hits.push_back(graphic);
    }
    return hits;
}

void Stage::Draw(DrawList& list) const {
    for (const auto& [graphic, staging] : m_Entries) {
        const Color color = graphic->GetColor() * staging.tint;
        if (color.a <= 0 || !staging.transform.Invertible()) continue;
        if (staging.clip) list.PushClip(*staging.clip);
        graphic->Draw(list, staging.transform, color);
        if (staging.clip) list.PopClip();
    }
}

}  // namespace lantern
